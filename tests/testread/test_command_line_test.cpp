// responda-test's command line: what each command reads, its defaults, and one line
// naming the option for every problem.

#include "testread/test_command_line.hpp"

#include "support/words.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace responda {
namespace {

using testing::words;

// Feeds typed lines through the parser and checks what comes out: a filled request, a help or
// version answer, or a UsageError with its exact text. Lines are split at blanks, so no argument
// here can contain one. Accepted lines go through a helper that expects the Run kind and returns
// the request even if that check fails, with the line in the failure message; a refusal escapes it
// as an exception and fails the test. Refused lines are a table of cases run by one parameterised
// test.
TestRequest requestOf(const std::string& line) {
    const TestCommandLine outcome = readTestCommandLine(words(line));
    EXPECT_EQ(outcome.kind, TestCommandLine::Kind::Run) << line;
    return outcome.request;
}

TEST(TestCommandLine, ReadTakesTheCountsAndDefaultsTheRest) {
    // Gives just the options that read cannot do without, so every other field checked below shows
    // its default.
    const TestRequest request =
        requestOf("read --cpm 450 --price 49.95 --mailed 5000 --orders 100");
    EXPECT_EQ(request.command, TestCommand::Read);
    EXPECT_EQ(request.output, TestOutput::Text);
    EXPECT_EQ(request.costPerThousand.value, 450.0f);
    // The typed text is kept beside the value, so a price can be shown again as 49.95 without
    // passing through a float.
    EXPECT_EQ(request.sellingPrice.text, "49.95");
    EXPECT_EQ(request.read.mailed, 5000u);
    EXPECT_EQ(request.read.orders, 100u);
    // No rollout is an empty optional, not a rollout of zero pieces.
    EXPECT_FALSE(request.read.rollout);
    EXPECT_EQ(request.read.confidence.pct, 95.0);
    EXPECT_EQ(request.read.falloff.pct, 0.0);

    // Sits on the edges of what is accepted: no orders at all, a rollout of one billion pieces and
    // a confidence of 99.9 percent. The refused cases below lie just beyond such limits, for
    // example 1000000001 pieces or 99.95 percent.
    const TestRequest full = requestOf("read --cpm 450 --price 50 --mailed 5000 --orders 0 "
                                       "--rollout 1000000000 --confidence 99.9 --falloff 12.5 "
                                       "--json");
    EXPECT_EQ(full.read.orders, 0u);
    EXPECT_EQ(full.read.rollout, 1000000000u);
    // Kept exactly as typed, not as the nearest float.
    EXPECT_EQ(full.read.confidence.pct, 99.9);
    EXPECT_EQ(full.read.falloff.text, "12.5");
    EXPECT_EQ(full.output, TestOutput::Json);
}

// No option names the goal itself: --precision or --versus selects it, and with neither the plan
// is to beat the breakeven.
TEST(TestCommandLine, PlanHasThreeGoals) {
    const TestRequest alone = requestOf("plan --cpm 450 --price 50 --expect 2");
    EXPECT_EQ(alone.plan.goal, PlanGoal::BeatBreakeven);
    EXPECT_EQ(alone.plan.expected.pct, 2.0);
    EXPECT_EQ(alone.plan.power.pct, 80.0);
    const TestRequest precision =
        requestOf("plan --cpm 450 --price 50 --expect 1.5 --precision 0.15 --csv");
    EXPECT_EQ(precision.plan.goal, PlanGoal::Precision);
    // --precision is typed in percentage points: 0.15 points are a fraction of 0.0015.
    EXPECT_EQ(precision.plan.margin.fraction(), 0.0015);
    EXPECT_EQ(precision.output, TestOutput::Csv);
    const TestRequest versus =
        requestOf("plan --cpm 450 --price 50 --expect 3 --versus 2 --power 90 --confidence 90");
    EXPECT_EQ(versus.plan.goal, PlanGoal::Versus);
    EXPECT_EQ(versus.plan.other.pct, 2.0);
    EXPECT_EQ(versus.plan.power.pct, 90.0);
    EXPECT_EQ(versus.plan.confidence.pct, 90.0);
}

// Commas separate items, and an item may be a range of start, end and step with both ends
// included: 5000:15000:5000 adds 5000, 10000 and 15000 after the single 1000.
TEST(TestCommandLine, TableReadsListsAsTheGridDoes) {
    const TestRequest request =
        requestOf("table --cpm 450 --price 50 --mailed 1000,5000:15000:5000 --response 0:1:0.25");
    EXPECT_EQ(request.table.mailed, (std::vector<std::uint64_t>{1000, 5000, 10000, 15000}));
    // Stops the test on a wrong count, since the lines after it index the fourth element. 0:1:0.25
    // gives 0, 0.25, 0.5, 0.75 and 1.
    ASSERT_EQ(request.table.responses.size(), 5u);
    // A step of a range has a text of its own although nobody typed it, and it has to read as a
    // person would write it.
    EXPECT_EQ(request.table.responses[3].text, "0.75");
    EXPECT_EQ(request.table.responses[3].pct, 0.75);
}

TEST(TestCommandLine, HelpAndVersion) {
    // Help wins over everything still missing: "plan --cpm 1 --help" has neither a price nor an
    // expected response and is still answered, not refused.
    for (const char* line : {"--help", "-h", "read --help", "plan --cpm 1 --help", "table -h"}) {
        EXPECT_EQ(readTestCommandLine(words(line)).kind, TestCommandLine::Kind::Help) << line;
    }
    const TestCommandLine version = readTestCommandLine({"--version"});
    EXPECT_EQ(version.kind, TestCommandLine::Kind::Version);
    EXPECT_EQ(version.text, "responda-test 4.30\n");
}

TEST(TestCommandLine, HelpNamesEveryOptionWithinEightyColumns) {
    // The names come from the parser, so an option added there without a line in the help fails
    // this test.
    const std::vector<std::string> options = knownTestOptions();
    EXPECT_GE(options.size(), 14u); // the parser's, not an empty list
    const std::string help = readTestCommandLine({"--help"}).text;
    for (const std::string& option : options) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // Checks line by line; size counts bytes, which equals columns as long as the help is plain
    // ASCII.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

// A refused command line with the whole message expected for it. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct BadLine {
    const char* name;
    const char* line;
    const char* problem;
};

// GoogleTest finds this overload through the argument's namespace and prints the typed line for a
// failed case, instead of the raw bytes of the struct.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.line;
}

class BadTestLine : public ::testing::TestWithParam<BadLine> {};

// The message is compared whole, so any rewording in the parser has to be repeated in the table of
// cases.
TEST_P(BadTestLine, IsRefusedNamingTheOption) {
    try {
        readTestCommandLine(words(GetParam().line));
        // Reached when the line was accepted; without it such a case would pass unnoticed.
        FAIL() << "accepted";
    } catch (const UsageError& problem) {
        EXPECT_EQ(std::string(problem.what()), GetParam().problem);
    }
}

constexpr const char* Read = "read --cpm 450 --price 50 ";
constexpr const char* Plan = "plan --cpm 450 --price 50 ";

// Some cases fix which problem is told first: "read --cpm 450 --cmp 3" also lacks its price and
// counts, but the mistyped option is named, since that is the likelier cause. Others fix how a
// near miss is treated: --cmp and raed get a suggestion, --fast does not. A number may be shown
// shorter than it was typed, as 2.0 is in "2 is the expected response itself". The empty line
// splits into no arguments and so stands for a call without a command.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTestLine,
    ::testing::Values(
        BadLine{"NoCommand", "",
                "say read, plan or table, then the options (see responda-test "
                "--help)"},
        BadLine{"UnknownCommand", "guess --cpm 1",
                "\"guess\" is not a command: say read, plan or table (see responda-test --help)"},
        BadLine{"OrdersAbovePieces", "read --cpm 450 --price 50 --mailed 100 --orders 101",
                "--orders: 101 orders is more than the 100 pieces mailed"},
        BadLine{"FractionalOrders", "read --cpm 450 --price 50 --mailed 100 --orders 2.5",
                "--orders: 2.5 is not a whole number, 0 or more"},
        BadLine{"NegativePieces", "read --cpm 450 --price 50 --mailed -100 --orders 2",
                "--mailed: -100 is not a whole number, 0 or more"},
        BadLine{"NoPieces", "read --cpm 450 --price 50 --mailed 0 --orders 0",
                "--mailed: 0 pieces: a mailing has at least one piece"},
        BadLine{"FractionalRollout",
                "read --cpm 450 --price 50 --mailed 100 --orders 2 --rollout 1e6",
                "--rollout: \"1e6\" is not a number (type plain decimals, without $, % or "
                "thousands separators)"},
        BadLine{"TooManyPieces", "read --cpm 450 --price 50 --mailed 1000000001 --orders 2",
                "--mailed: 1000000001 is more than 1,000,000,000, taken for a mistake"},
        BadLine{"ConfidenceTooLow",
                "read --cpm 450 --price 50 --mailed 100 --orders 2 --confidence 49.9",
                "--confidence: 49.9 is outside 50 to 99.9 percent"},
        BadLine{"ConfidenceTooHigh", "plan --cpm 450 --price 50 --expect 2 --confidence 99.95",
                "--confidence: 99.95 is outside 50 to 99.9 percent"},
        BadLine{"PowerTooHigh", "plan --cpm 450 --price 50 --expect 2 --power 100",
                "--power: 100 is outside 50 to 99.9 percent"},
        BadLine{"FalloffTooHigh",
                "read --cpm 450 --price 50 --mailed 100 --orders 2 --falloff 99.5",
                "--falloff: 99.5 is outside 0 to 99 percent"},
        BadLine{"FalloffNegative",
                "table --cpm 450 --price 50 --mailed 100 --response 2 "
                "--falloff -1",
                "--falloff: -1 is outside 0 to 99 percent"},
        BadLine{"MissingOrders", "read --cpm 450 --price 50 --mailed 100", "--orders is required"},
        BadLine{"MissingPrice", "plan --cpm 450 --expect 2", "--price is required"},
        BadLine{"UnknownBeforeMissing", "read --cpm 450 --cmp 3",
                "unknown option --cmp; did you mean --cpm?"},
        BadLine{"UnknownFarFromAny", "read --cpm 450 --price 50 --mailed 100 --orders 2 --fast",
                "unknown option --fast (see responda-test --help)"},
        BadLine{"CommandMistyped", "raed --cpm 1",
                "\"raed\" is not a command: did you mean read? (see responda-test --help)"},
        BadLine{"AWordLeftOver", "read --cpm 450 --price 50 --mailed 100 --orders 2 extra",
                "not expected: extra"},
        BadLine{"OptionOfAnotherCommand",
                "read --cpm 450 --price 50 --mailed 100 --orders 2 --expect 3",
                "--expect is not an option of read (see responda-test --help)"},
        BadLine{"GivenTwice", "plan --cpm 450 --price 50 --expect 2 --expect 3",
                "--expect: given 2 times; give it once"},
        BadLine{"PrecisionAndVersus",
                "plan --cpm 450 --price 50 --expect 2 --precision 0.1 --versus 3",
                "--precision excludes --versus"},
        BadLine{"ExpectNotAResponse", "plan --cpm 450 --price 50 --expect 100",
                "--expect: 100 is not a response above 0 and below 100 percent"},
        BadLine{"VersusItself", "plan --cpm 450 --price 50 --expect 2 --versus 2.0",
                "--versus: 2 is the expected response itself: give the other cell's"},
        BadLine{"NoPrecision", "plan --cpm 450 --price 50 --expect 2 --precision 0",
                "--precision: 0 is not above 0 points"},
        BadLine{"ResponseAboveAll", "table --cpm 450 --price 50 --mailed 100 --response 50:101:1",
                "--response: 101 is outside 0 to 100 percent"},
        BadLine{"NoPiecesInTable", "table --cpm 450 --price 50 --mailed 0,5000 --response 2",
                "--mailed: 0 pieces: a test mails at least one piece"},
        BadLine{"JsonTable", "table --cpm 450 --price 50 --mailed 100 --response 2 --json",
                "--json is not an option of table (see responda-test --help)"},
        // The offer's options are the shared reading's, refusals and all.
        BadLine{"PriceNotAboveZero", "read --cpm 450 --price 0 --mailed 100 --orders 2",
                "--price: 0 is not above 0 (a price must be above 0)"},
        BadLine{"AListOfPrices", "plan --cpm 450 --price 40,50 --expect 2",
                "--price: give one value, not a list"},
        BadLine{"PiecesOfTheGrid", "plan --cpm 450 --price 50 --expect 2 --pieces 5000",
                "unknown option --pieces (see responda-test --help)"}),
    [](const ::testing::TestParamInfo<BadLine>& c) { return std::string(c.param.name); });

} // namespace
} // namespace responda
