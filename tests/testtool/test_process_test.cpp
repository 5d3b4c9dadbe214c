// responda-test run as a whole process in a folder of its own: what it prints, its exit
// status, and that it leaves every file as it found it.

#include "support/disk_files.hpp"
#include "support/program_run.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace responda::testing {
namespace {

namespace fs = std::filesystem;

class TestProcess : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = freshFolder("responda-test"); }
    void TearDown() override { fs::remove_all(folder_); }

    ProgramOutcome run(const std::vector<std::string>& arguments, const fs::path& output = {}) {
        return runProgram(RESPONDA_TEST_BINARY, arguments, folder_, output);
    }

    std::set<std::string> folderContents() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    fs::path folder_;
};

TEST_F(TestProcess, ReadsTheIssuesTestAndWritesNoFile) {
    const ProgramOutcome r = run({"read", "--cpm", "450", "--price", "50", "--mailed", "5000",
                                  "--orders", "100", "--rollout", "200000", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\"probability_above_breakeven\": 0.9991,\n"), std::string::npos) << r.out;
    EXPECT_TRUE(folderContents().empty());
}

TEST_F(TestProcess, HelpAndVersionGoToStandardOutput) {
    const ProgramOutcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage:\n  responda-test read ", 0), 0u);
    EXPECT_EQ(help.err, "");
    const ProgramOutcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "responda-test 4.30\n");
}

TEST_F(TestProcess, AnOutputThatCannotBeWrittenIsStatusOne) {
    const ProgramOutcome r =
        run({"plan", "--cpm", "450", "--price", "50", "--expect", "2"}, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "responda-test: cannot write the output: No space left on device\n");
}

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* line; // on standard error, after "responda-test: "
};

void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

class TestRefusals : public TestProcess, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TestRefusals, SayWhyInOneLineWithNoStandardOutput) {
    const Refusal& c = GetParam();
    const ProgramOutcome r = run(c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("responda-test: ") + c.line + "\n");
    EXPECT_TRUE(folderContents().empty());
}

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
        // The engine's own failure, as the interactive program would meet it.
        Refusal{"FiguresThatOverflow",
                {"read", "--cpm", "300000000000000000000000000000000000000", "--price", "50",
                 "--mailed", "10", "--orders", "1"},
                1,
                "the offer's figures cannot be worked out: Overflow"}),
    [](const ::testing::TestParamInfo<Refusal>& c) { return std::string(c.param.name); });

} // namespace
} // namespace responda::testing
