// responda-grid run as a whole process in a folder of its own: what it prints, its exit
// status, and that it leaves every file as it found it.

#include "defaults/defaults_layout.hpp"
#include "support/companion_process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace responda::testing {
namespace {

namespace fs = std::filesystem;

class GridProcess : public CompanionProcess {
  protected:
    GridProcess() : CompanionProcess(RESPONDA_GRID_BINARY) {}

    // Under a limit of address space, its output thrown away.
    ProgramOutcome runLimited(const std::vector<std::string>& arguments, std::size_t bytes) const {
        return run(arguments, "/dev/null", bytes);
    }
};

// An 88-byte defaults file holding the built-in value in each slot of the layout; bytes that
// belong to no slot stay zero. Tests overwrite single slots of it to make a file that differs in
// one known place.
std::vector<std::uint8_t> builtInDefaultsFile() {
    std::vector<std::uint8_t> bytes(88, 0);
    for (const StoredSlot& slot : defaultsLayout) {
        putFloat(bytes, slot.position, slot.builtIn);
    }
    return bytes;
}

// The text with its lines run together, for finding words a line break may part.
std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The tests compare this text whole, so a changed blank or line end in the output fails them as
// surely as a wrong figure.
std::string golden(const std::string& name) {
    return fileText(fs::path(RESPONDA_GRID_GOLDEN) / name);
}

TEST_F(GridProcess, GoldenCsv) {
    const ProgramOutcome r = run({"quick", "--cpm", "450", "--price", "40:60:5", "--response",
                                  "0.5:3:0.5", "--builtin", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, golden("quick.csv"));
}

// Two blocks of columns, the ad's own rates and one default from the command line.
TEST_F(GridProcess, GoldenTable) {
    const ProgramOutcome r = run({"space", "--space-cost", "1250", "--price", "20,30:90:10",
                                  "--orders", "25,50,100,200,400", "--unpaid-pct", "5",
                                  "--return-pct", "8", "--builtin", "--fulfillment-pct", "30"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, golden("space-table.txt"));
}

TEST_F(GridProcess, TakesTheDefaultsInTheCurrentFolderAndWritesNothing) {
    std::vector<std::uint8_t> defaults = builtInDefaultsFile();
    putFloat(defaults, 8, 30.0f); // fulfillment 30 percent of the price
    writeFileBytes(folder_ / "RSP.INI", defaults);
    fs::permissions(folder_ / "RSP.INI", fs::perms::owner_read);
    const std::vector<std::string> quick = {"quick", "--cpm",      "450", "--price",
                                            "50",    "--response", "2",   "--csv"};
    const ProgramOutcome fromFile = run(quick);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "response %,price 50\n2,11667.00\nbreakeven,1.5882\n");
    const ProgramOutcome table = run({"quick", "--cpm", "450", "--price", "50"});
    EXPECT_NE(table.out.find("30 percent of the selling price   RSP.INI"), std::string::npos)
        << table.out;
    const ProgramOutcome builtIn =
        run({"quick", "--cpm", "450", "--price", "50", "--response", "2", "--csv", "--builtin"});
    EXPECT_EQ(builtIn.out, "response %,price 50\n2,17007.00\nbreakeven,1.4514\n");
    EXPECT_EQ(folderContents(), std::set<std::string>{"RSP.INI"});
    EXPECT_EQ(fileBytes(folder_ / "RSP.INI"), defaults);
}

TEST_F(GridProcess, WithoutRspIniOrWithAnEmptyOneTakesTheBuiltInAverages) {
    const std::vector<std::string> quick = {"quick", "--cpm", "450", "--price", "50"};
    const ProgramOutcome none = run(quick);
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(oneLine(none.out).find("since there is no RSP.INI"), std::string::npos);
    EXPECT_TRUE(folderContents().empty()) << "no RSP.INI is created";
    writeFileBytes(folder_ / "RSP.INI", std::vector<std::uint8_t>(88, 0));
    const ProgramOutcome empty = run(quick);
    EXPECT_NE(oneLine(empty.out).find("since RSP.INI in the current folder holds no values"),
              std::string::npos);
    EXPECT_EQ(empty.out.substr(empty.out.find("response %")),
              none.out.substr(none.out.find("response %")));
}

// GridProcess is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class GridRefusals : public GridProcess, public ::testing::WithParamInterface<Refusal> {};

TEST_P(GridRefusals, SayWhyInOneLineWithNoStandardOutput) {
    const Refusal& c = GetParam();
    writeFileBytes(folder_ / "nan.ini", [] {
        std::vector<std::uint8_t> bytes = builtInDefaultsFile();
        putFloat(bytes, 25, std::numeric_limits<float>::quiet_NaN()); // the return rate
        return bytes;
    }());
    writeFileBytes(folder_ / "zero.ini", std::vector<std::uint8_t>(88, 0));
    fs::create_directory(folder_ / "folder.ini");
    const ProgramOutcome r = run(c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("responda-grid: ") + c.line + "\n");
    EXPECT_EQ(folderContents(), (std::set<std::string>{"nan.ini", "zero.ini", "folder.ini"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridRefusals,
    ::testing::Values(
        Refusal{"BadOption",
                {"quick", "--cpm", "450", "--price", "50", "--fast"},
                2,
                "unknown option --fast (see responda-grid --help)"},
        Refusal{"MissingOption", {"space", "--price", "50"}, 2, "--space-cost is required"},
        Refusal{"TwoLists",
                {"quick", "--cpm", "1,2", "--price", "3,4"},
                2,
                "--cpm and --price both have several values: give several to one only"},
        Refusal{"ARateBelowZero",
                {"quick", "--cpm", "450", "--price", "50", "--builtin", "--return-pct", "-2.5"},
                2,
                "--return-pct: -2.5 is not a percent from 0 to 100"},
        Refusal{"NoSuchFile",
                {"quick", "--cpm", "450", "--price", "50", "--defaults", "my.ini"},
                1,
                "cannot read the default values in my.ini: No such file or directory"},
        Refusal{"AFolder",
                {"quick", "--cpm", "450", "--price", "50", "--defaults", "folder.ini"},
                1,
                "cannot read the default values in folder.ini: Is a directory"},
        // The reason the interactive program gives after its load error message.
        Refusal{"NotANumberInTheFile",
                {"quick", "--cpm", "450", "--price", "50", "--defaults", "nan.ini"},
                1,
                "cannot read the default values in nan.ini: Illegal function call"},
        Refusal{"NoValuesInTheFile",
                {"quick", "--cpm", "450", "--price", "50", "--defaults", "zero.ini"},
                1,
                "zero.ini holds no default values"}),
    [](const ::testing::TestParamInfo<Refusal>& refusal) {
        return std::string(refusal.param.name);
    });

TEST_F(GridProcess, HelpAndVersionOnStandardOutput) {
    const ProgramOutcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage:\n  responda-grid quick --cpm DOLLARS")) << help.out;
    const ProgramOutcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "responda-grid 4.30\n");
}

TEST_F(GridProcess, AnOutputThatCannotBeWrittenFails) {
    const ProgramOutcome r = run({"quick", "--cpm", "450", "--price", "50"}, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "responda-grid: cannot write the output: No space left on device\n");
}

// A file the interactive program would take as it stands, but a planner should know of,
// for the values the analysis reads: neither reads the margin, a space ad has unpaid and
// return rates of its own.
TEST_F(GridProcess, WarnsOfADefaultsFileItsQuestionsCouldNotHaveWritten) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string warning;
        std::vector<std::string> arguments = {"quick", "--cpm", "450", "--price", "50", "--csv"};
    };
    std::vector<std::uint8_t> shortFile = builtInDefaultsFile();
    shortFile.resize(40);
    std::vector<std::uint8_t> strange = builtInDefaultsFile();
    putFloat(strange, 1, -7.0f);   // profit margin
    putFloat(strange, 42, -5.0f);  // unpaid
    putFloat(strange, 85, 120.0f); // card premium
    std::vector<std::uint8_t> strangeRates = builtInDefaultsFile();
    putFloat(strangeRates, 25, 150.0f); // returns
    putFloat(strangeRates, 42, -5.0f);  // unpaid
    const std::vector<std::string> space = {"space", "--space-cost", "1250", "--price",
                                            "50",    "--orders",     "100",  "--csv"};
    const std::string goesOn = "; the figures go on from them as the interactive program takes "
                               "them\n";
    const Case cases[] = {
        {"short", shortFile,
         "RSP.INI holds 40 bytes, fewer than the 88 of a defaults file: the values it lacks "
         "read as 0\n"},
        {"out of range", strange,
         "RSP.INI holds values no offer can have (unpaid-pct -5, card-premium-pct 120)" + goesOn},
        // A value the command line replaces is not what the figures go on from.
        {"out of range and overridden",
         strange,
         "RSP.INI holds values no offer can have (card-premium-pct 120)" + goesOn,
         {"quick", "--cpm", "450", "--price", "50", "--csv", "--unpaid-pct", "2"}},
        {"space ad", strange,
         "RSP.INI holds values no offer can have (card-premium-pct 120)" + goesOn, space},
        {"space ad, rates alone", strangeRates, "", space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(folder_ / "RSP.INI", c.bytes);
        const ProgramOutcome r = run(c.arguments);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, c.warning.empty() ? "" : "responda-grid: warning: " + c.warning);
        EXPECT_TRUE(r.out.starts_with(c.arguments[0] == "quick" ? "response %,price 50\n"
                                                                : "orders,price 50\n"))
            << r.out;
    }
}

// A price test: the product's cost held in dollars while the price moves, for another
// quantity than the nominal one, as one row per cell.
TEST_F(GridProcess, GoldenTidyPriceTest) {
    const ProgramOutcome r = run({"quick", "--cpm", "450", "--price", "30,45", "--response",
                                  "1,2.5", "--pieces", "20000", "--hold-fulfillment", "12.5",
                                  "--builtin", "--card-sales-pct", "40", "--tidy"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, golden("price-test-tidy.csv"));
}

TEST_F(GridProcess, GoldenJson) {
    const ProgramOutcome r = run({"space", "--space-cost", "1250", "--price", "20,50", "--orders",
                                  "40,80,300", "--unpaid-pct", "5", "--builtin", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, golden("space.json"));
}

// In a pipe COLUMNS sets the width, and --width sets it over COLUMNS.
TEST_F(GridProcess, TheWidthOfAPipeComesFromColumnsOrTheCommandLine) {
    const auto widest = [](const std::string& text) {
        std::size_t most = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            most = std::max(most, line.size());
        }
        return most;
    };
    const std::vector<std::string> grid = {"quick", "--cpm", "450", "--price", "20:60:5"};
    const ProgramOutcome standard = run(grid);
    EXPECT_GT(widest(standard.out), 60u);
    EXPECT_LE(widest(standard.out), 80u);
    ::setenv("COLUMNS", "40", 1);
    const ProgramOutcome narrow = run(grid);
    std::vector<std::string> wide = grid;
    wide.insert(wide.end(), {"--width", "120"});
    const ProgramOutcome asked = run(wide);
    ::unsetenv("COLUMNS");
    EXPECT_LE(widest(narrow.out), 40u) << narrow.out;
    EXPECT_GT(widest(asked.out), 80u) << asked.out;
}

// A grid too large for the memory it may take ends in one line, not an abort.
TEST_F(GridProcess, OutOfMemoryIsOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more memory than the limit";
#else
    const std::vector<std::string> million = {"quick",    "--cpm",      "450",         "--price",
                                              "1:1000:1", "--response", "0.1:100:0.1", "--builtin"};
    EXPECT_EQ(run(million, "/dev/null").status, 0) << "without a limit the grid is drawn";
    // Room for the grid but not for every cell's text in the table.
    const ProgramOutcome limited = runLimited(million, 60000 * 1024);
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "responda-grid: out of memory: ask for fewer rows or columns\n");
    // JSON's parts free themselves with allocations of their own: memory running out
    // while they were made aborted the program (status 134).
    std::vector<std::string> json = million;
    json.push_back("--json");
    for (const std::size_t kibibytes : {20000, 30000}) {
        const ProgramOutcome outcome = runLimited(json, kibibytes * 1024);
        EXPECT_EQ(outcome.status, 1) << kibibytes << " KiB";
        EXPECT_EQ(outcome.err, "responda-grid: out of memory: ask for fewer rows or columns\n")
            << kibibytes << " KiB";
    }
    // The long forms are written as they are made: 180 MB of JSON once needed more
    // than 1 GB, 230 MB of long-form CSV more than 300 MB.
    for (const char* form : {"--json", "--tidy"}) {
        std::vector<std::string> arguments = million;
        arguments.emplace_back(form);
        const ProgramOutcome streamed = runLimited(arguments, 150000 * 1024);
        EXPECT_EQ(streamed.status, 0) << form;
        EXPECT_EQ(streamed.err, "") << form;
    }
#endif
}

} // namespace
} // namespace responda::testing
