// responda-test run as a whole process in a folder of its own: what it prints, its exit
// status, and that it leaves every file as it found it.

#include "defaults/defaults_layout.hpp"
#include "support/companion_process.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace responda::testing {
namespace {

namespace fs = std::filesystem;

// Fixture for runs of the program under test. The constructor fixes the binary that run() starts;
// runProgram() takes its binary as an argument, so a test can also start responda-grid in the same
// folder_ and compare the two on equal terms.
class TestProcess : public CompanionProcess {
  protected:
    TestProcess() : CompanionProcess(RESPONDA_TEST_BINARY) {}
};

TEST_F(TestProcess, ReadsTheIssuesTestAndWritesNoFile) {
    // With no RSP.INI in the folder, the built-in averages apply. 100 orders in 5,000 pieces is a
    // 2 percent response against a breakeven of about 1.4514.
    const ProgramOutcome r = run({"read", "--cpm", "450", "--price", "50", "--mailed", "5000",
                                  "--orders", "100", "--rollout", "200000", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The posterior probability is 0.999149, which prints as 0.9991. The comma and newline in the
    // pattern end the number, so a figure with more digits would not match.
    EXPECT_NE(r.out.find("\"probability_above_breakeven\": 0.9991,\n"), std::string::npos) << r.out;
    EXPECT_TRUE(folderContents().empty());
}

// RSP.INI of the built-in averages but for a fulfillment cost of 30 percent of the price.
std::vector<std::uint8_t> thirtyPercentFulfillment() {
    // Bytes that no slot of the layout covers stay 0. The size matters: a file of fewer than 88
    // bytes draws the short-file warning.
    std::vector<std::uint8_t> bytes(88, 0);
    for (const StoredSlot& slot : defaultsLayout) {
        // The slot is picked by its pointer to member, not by a byte offset, so this helper
        // follows the layout if positions move.
        const bool fulfillment = slot.field == &DefaultValues::fulfillmentPctOfPrice;
        putFloat(bytes, slot.position, fulfillment ? 30.0f : slot.builtIn);
    }
    return bytes;
}

TEST_F(TestProcess, TakesTheDefaultsInTheCurrentFolderAsTheGridDoes) {
    writeFileBytes(folder_ / "RSP.INI", thirtyPercentFulfillment());
    // This must come after the write above, since it takes away the owner's write permission. A
    // program that opened the file for writing would normally be refused.
    fs::permissions(folder_ / "RSP.INI", fs::perms::owner_read);
    const std::vector<std::string> plan = {"plan", "--cpm",    "450", "--price",
                                           "50",   "--expect", "2"};
    const ProgramOutcome forPeople = run(plan);
    EXPECT_EQ(forPeople.status, 0) << forPeople.err;
    EXPECT_NE(forPeople.out.find("  Fulfillment cost      30 percent of the selling price   "
                                 "RSP.INI\n"),
              std::string::npos)
        << forPeople.out;
    EXPECT_NE(forPeople.out.find("\nDefaults from RSP.INI in the current folder."),
              std::string::npos);
    // The breakeven responda-grid gives for the same offer.
    const ProgramOutcome grid =
        runProgram(RESPONDA_GRID_BINARY,
                   {"quick", "--cpm", "450", "--price", "50", "--response", "2", "--csv"}, folder_);
    // substr from the last "breakeven," runs to the end of the output, so this also requires the
    // breakeven to be the last line. The built-in averages give 1.4514 for this offer; 1.5882
    // shows that the 30 percent in the file was used.
    EXPECT_EQ(grid.out.substr(grid.out.rfind("breakeven,")), "breakeven,1.5882\n");
    EXPECT_NE(forPeople.out.find("  Breakeven response    1.5882 percent\n"), std::string::npos);
    EXPECT_EQ(folderContents(), std::set<std::string>{"RSP.INI"});
    EXPECT_EQ(fileBytes(folder_ / "RSP.INI"), thirtyPercentFulfillment());
}

// The figures go on from a short file as the interactive program would take it, under a
// warning, as the grid gives it.
TEST_F(TestProcess, WarnsOfAShortDefaultsFile) {
    std::vector<std::uint8_t> bytes = thirtyPercentFulfillment();
    // Keeps the first half of the 88 bytes, so the slots stored beyond it are missing.
    bytes.resize(44);
    writeFileBytes(folder_ / "RSP.INI", bytes);
    const ProgramOutcome r = run({"plan", "--cpm", "450", "--price", "50", "--expect", "2"});
    // A short file is a warning only: the status stays 0 and the plan is still printed.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "responda-test: warning: RSP.INI holds 44 bytes, fewer than the 88 of a "
                     "defaults file: the values it lacks read as 0\n");
    EXPECT_NE(r.out.find("Pieces to test"), std::string::npos);
}

// The options of the offer are the grid's, and so is every breakeven they give.
TEST_F(TestProcess, SharesTheGridsReadingOfTheOffer) {
    // One list serves both programs, so the two command lines cannot drift apart. Each puts its
    // own command word in front, because the options are appended after it.
    const std::vector<std::string> offer = {
        "--cpm", "450",       "--price", "50", "--return-pct", "5", "--hold-fulfillment",
        "20",    "--builtin", "--csv"};
    std::vector<std::string> plan = {"plan", "--expect", "2"};
    plan.insert(plan.end(), offer.begin(), offer.end());
    std::vector<std::string> grid = {"quick", "--response", "2"};
    grid.insert(grid.end(), offer.begin(), offer.end());
    const ProgramOutcome ours = run(plan);
    const ProgramOutcome theirs = runProgram(RESPONDA_GRID_BINARY, grid, folder_);
    EXPECT_EQ(theirs.out.substr(theirs.out.rfind("breakeven,")), "breakeven,1.7363\n");
    // The commas on both sides make this match a whole CSV field, so 11.7363 or 1.73631 would
    // fail.
    EXPECT_NE(ours.out.find(",reached,1.7363,"), std::string::npos) << ours.out;
}

TEST_F(TestProcess, HelpAndVersionGoToStandardOutput) {
    const ProgramOutcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with a start position of 0 can match only at the very beginning, so this checks that
    // the output starts with the usage text.
    EXPECT_EQ(help.out.rfind("Usage:\n  responda-test read ", 0), 0u);
    EXPECT_EQ(help.err, "");
    const ProgramOutcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "responda-test 4.30\n");
}

// Every write to /dev/full fails with "no space left". Output this short can sit in a buffer until
// it is flushed, so the program has to notice a failure at the flush too, not just while printing.
TEST_F(TestProcess, AnOutputThatCannotBeWrittenIsStatusOne) {
    const ProgramOutcome r =
        run({"plan", "--cpm", "450", "--price", "50", "--expect", "2"}, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "responda-test: cannot write the output: No space left on device\n");
}

// A table of 1,000 by 1,000 cells in 20 MB, where the program itself starts in 15: one
// line, not an abort.
TEST_F(TestProcess, OutOfMemoryIsOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more memory than the limit";
#else
    // Each range is first:last:step, so 1:1000:1 and 0.1:100:0.1 give 1,000 values apiece.
    const std::vector<std::string> table = {"table",       "--cpm",    "450",      "--price",
                                            "50",          "--mailed", "1:1000:1", "--response",
                                            "0.1:100:0.1", "--builtin"};
    // The control run: the same table succeeds without a limit, so the failure below comes from
    // the limit and not from the arguments.
    EXPECT_EQ(run(table, "/dev/null").status, 0) << "without a limit it is drawn";
    const ProgramOutcome limited = run(table, "/dev/null", 20000 * 1024);
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "responda-test: out of memory\n");
#endif
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one TestProcess already has.
class TestRefusals : public TestProcess, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TestRefusals, SayWhyInOneLineWithNoStandardOutput) {
    const Refusal& c = GetParam();
    const ProgramOutcome r = run(c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("responda-test: ") + c.line + "\n");
    EXPECT_TRUE(folderContents().empty());
}

// Status 2 marks arguments refused as given, status 1 a failure met while carrying them out. In
// the overflow case the cost, about 3e38, still fits a float, whose largest value is about 3.4e38,
// so it is the working out that fails. The case names become test names, so they must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestRefusals,
    ::testing::Values(
        Refusal{"OrdersAbovePieces",
                {"read", "--cpm", "450", "--price", "50", "--mailed", "10", "--orders", "11"},
                2,
                "--orders: 11 orders is more than the 10 pieces mailed"},
        Refusal{"UnknownOption",
                {"table", "--cpm", "450", "--price", "50", "--fast"},
                2,
                "unknown option --fast (see responda-test --help)"},
        Refusal{"ExpectAtTheBreakeven",
                {"plan", "--cpm", "450", "--price", "50", "--expect", "1"},
                2,
                "--expect: 1 percent is not above the breakeven of 1.4514 percent: no test can "
                "show the response above it"},
        Refusal{"NoSuchDefaultsFile",
                {"plan", "--cpm", "450", "--price", "50", "--expect", "2", "--defaults", "my.ini"},
                1,
                "cannot read the default values in my.ini: No such file or directory"},
        // The engine's own failure, as the interactive program would meet it.
        Refusal{"FiguresThatOverflow",
                {"read", "--cpm", "300000000000000000000000000000000000000", "--price", "50",
                 "--mailed", "10", "--orders", "1"},
                1,
                "the offer's figures cannot be worked out: Overflow"}),
    [](const ::testing::TestParamInfo<Refusal>& c) { return std::string(c.param.name); });

} // namespace
} // namespace responda::testing
