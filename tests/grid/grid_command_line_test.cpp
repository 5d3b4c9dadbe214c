/*
 * Checks what readGridCommandLine makes of a typed line: a request to run, the help or version
 * text, or a UsageError whose message must match to the letter. Each test splits its line with
 * words() or passes a short list of arguments directly. Lines that should be accepted go through
 * requestOf, and the tests then look at the fields of the request. Refused lines stand in a table,
 * one parameterised test a row. Two more tests hold the help text and the manual page against
 * knownOptions(), so an option added there must be described in both.
 */
#include "grid/grid_command_line.hpp"

#include "support/words.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace responda {
namespace {

using testing::words;

// The outcome's kind is checked with EXPECT because GoogleTest's ASSERT macros return without a
// value and so cannot stand in a function that returns one. A line read as help therefore fails
// here, but its request still reaches the caller and may fail further checks there. A UsageError
// is not caught, and GoogleTest reports it as a failure of the calling test.
GridRequest requestOf(const std::string& line) {
    const CommandLineOutcome outcome = readGridCommandLine(words(line));
    EXPECT_EQ(outcome.kind, CommandLineOutcome::Kind::Run) << line;
    return outcome.request;
}

// Takes the text of each value and not its number, so that the tests pin down the label as it will
// be written: a step of a range must come out as "1.5", not merely as a float near it.
std::vector<std::string> textsOf(const std::vector<ListedValue>& values) {
    std::vector<std::string> texts;
    for (const ListedValue& value : values) {
        texts.push_back(value.text);
    }
    return texts;
}

TEST(CommandLine, SeveralPricesMakeTheColumnsAtOneCost) {
    // The range FROM:TO:STEP includes its TO: 1:2:0.5 gives the rows 1, 1.5 and 2. The price has
    // two values, so prices become the columns and the single cost becomes the fixed value.
    const GridRequest r = requestOf("quick --cpm 450 --price 40,50 --response 1:2:0.5 --csv");
    EXPECT_EQ(r.offer.analysis, OfferAnalysis::QuickCheck);
    EXPECT_EQ(r.columns, GridColumns::Price);
    EXPECT_EQ(r.fixed.value, 450.0f);
    EXPECT_EQ(textsOf(r.across), (std::vector<std::string>{"40", "50"}));
    EXPECT_EQ(textsOf(r.rows), (std::vector<std::string>{"1", "1.5", "2"}));
    EXPECT_EQ(r.output, GridOutput::Csv);
    EXPECT_EQ(r.figure, GridFigure::Profit);
    // With neither --defaults nor --builtin on the line, the request asks for RSP.INI.
    EXPECT_EQ(r.offer.defaultsAsked, DefaultsSource::RspIni);
}

TEST(CommandLine, SeveralCostsMakeTheColumnsAtOnePrice) {
    // The mirror of the test before: here the cost is the list, 1000:3000:1000 giving three
    // columns, and the price is the fixed value. The two literals join into one line, so the space
    // that ends the first must stay, or --chart and --figure would run together.
    const GridRequest r = requestOf("space --space-cost 1000:3000:1000 --price 50 --chart "
                                    "--figure per-order --defaults my.ini");
    EXPECT_EQ(r.offer.analysis, OfferAnalysis::SpaceAd);
    EXPECT_EQ(r.columns, GridColumns::Cost);
    EXPECT_EQ(r.fixed.value, 50.0f);
    EXPECT_EQ(textsOf(r.across), (std::vector<std::string>{"1000", "2000", "3000"}));
    EXPECT_EQ(r.output, GridOutput::Chart);
    EXPECT_EQ(r.figure, GridFigure::PerOrder);
    EXPECT_EQ(r.offer.defaultsAsked, DefaultsSource::NamedFile);
    EXPECT_EQ(r.offer.defaultsFile, "my.ini");
}

TEST(CommandLine, OmittedRowsAreTheDefaultsTheHelpStates) {
    // No --response is given, so the rows are the built-in range 0.5:3:0.5, six values with both
    // ends included.
    const GridRequest quick = requestOf("quick --cpm 450 --price 50");
    EXPECT_EQ(textsOf(quick.rows), (std::vector<std::string>{"0.5", "1", "1.5", "2", "2.5", "3"}));
    const GridRequest space = requestOf("space --space-cost 1250 --price 50");
    // From 50 to 500 in steps of 50 is (500 - 50) / 50 + 1 = 10 rows; the count and the two ends
    // are enough to tell the range.
    EXPECT_EQ(space.rows.size(), 10u);
    EXPECT_EQ(space.rows.front().text, "50");
    EXPECT_EQ(space.rows.back().text, "500");
    // The help must state the same two ranges the rows above came from. A change to a default
    // range has to be made in the help as well, or this test fails.
    const std::string help = readGridCommandLine({"--help"}).text;
    EXPECT_NE(help.find("--response 0.5:3:0.5"), std::string::npos);
    EXPECT_NE(help.find("--orders 50:500:50"), std::string::npos);
}

// In a Quick Check the rates are defaults; in a space ad they are the ad's own.
TEST(CommandLine, RatesOverrideTheDefaultsOrSetTheAdsOwn) {
    const GridRequest quick =
        requestOf("quick --cpm 450 --price 50 --unpaid-pct 4 --card-premium-pct 3.5");
    // ASSERT stops the test here if an override is missing, since the lines below index the vector
    // and would read past its end.
    ASSERT_EQ(quick.offer.overrides.size(), 2u);
    // An override names its target by a pointer to a member of DefaultValues, so comparing the
    // pointers shows which default the option replaces.
    EXPECT_EQ(quick.offer.overrides[0].field, &DefaultValues::unpaidPct);
    EXPECT_EQ(quick.offer.overrides[0].value, 4.0f);
    EXPECT_EQ(quick.offer.overrides[1].field, &DefaultValues::creditCardPremiumPct);
    EXPECT_EQ(quick.offer.overrides[1].value, 3.5f);

    const GridRequest space = requestOf("space --space-cost 1250 --price 50 --unpaid-pct 10 "
                                        "--return-pct 5 --return-cost 3 --builtin");
    // For a space ad the same --unpaid-pct that was an override in the Quick Check lands in a
    // field of the offer, with a flag that says it was given.
    EXPECT_EQ(space.offer.adUnpaidPct, 10.0f);
    EXPECT_EQ(space.offer.adReturnPct, 5.0f);
    EXPECT_TRUE(space.offer.adUnpaidGiven && space.offer.adReturnGiven);
    // Exactly one override is left, the cost of a return. A second one would mean that the unpaid
    // or return rate had been stored as a default as well as for the ad.
    ASSERT_EQ(space.offer.overrides.size(), 1u);
    EXPECT_EQ(space.offer.overrides[0].field, &DefaultValues::returnCostPerOrder);
    EXPECT_EQ(space.offer.defaultsAsked, DefaultsSource::BuiltIn);
}

TEST(CommandLine, HelpAndVersion) {
    // Help is given even when the rest of the line would be refused: "quick --help" lacks the cost
    // and the price, and "space --cpm 1 --help" uses an option of the other analysis. Neither may
    // end in a UsageError.
    for (const char* line : {"--help", "-h", "quick --help", "space --cpm 1 --help"}) {
        const CommandLineOutcome outcome = readGridCommandLine(words(line));
        EXPECT_EQ(outcome.kind, CommandLineOutcome::Kind::Help) << line;
    }
    const CommandLineOutcome version = readGridCommandLine({"--version"});
    EXPECT_EQ(version.kind, CommandLineOutcome::Kind::Version);
    EXPECT_EQ(version.text, "responda-grid 4.30\n");
}

TEST(CommandLine, HelpNamesEveryOptionWithinEightyColumns) {
    const std::string help = readGridCommandLine({"--help"}).text;
    for (const std::string& option : knownOptions()) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    std::istringstream lines(help);
    // The limit is on size(), which counts bytes, so a character outside ASCII in the help would
    // count as more than one column.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(CommandLine, TheManualPageDocumentsEveryOption) {
    std::ifstream file(RESPONDA_GRID_MANUAL);
    // The parentheses round the first argument are needed: without them C++ reads the line as the
    // declaration of a function called page. A manual that cannot be opened gives an empty page,
    // which the assertion below stops at.
    std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(page.empty());
    // The search goes on from the same position, because erasing the backslash moves the rest of
    // the text one place back. So "\-\-cpm" becomes "-\-cpm" and then "--cpm", the form
    // knownOptions() is compared in.
    for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
        page.erase(at, 1); // groff's \- is a plain hyphen in the text
    }
    for (const std::string& option : knownOptions()) {
        EXPECT_NE(page.find(option), std::string::npos) << option;
    }
}

// One refused line. The name becomes part of the test's name, so it must be unique among the rows
// and hold only letters and digits. The problem is the whole message, not a part of it.
struct BadLine {
    const char* name;
    const char* line;
    const char* problem;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as BadLine. It makes reports show the row's name in place of the raw bytes of the
// struct.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

class CommandLinesRefused : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLinesRefused, SayWhyInOneLine) {
    const BadLine& c = GetParam();
    try {
        // FAIL is reached only when the line was accepted. An exception of another type passes the
        // handler by, and GoogleTest reports it as a failure.
        readGridCommandLine(words(c.line));
        FAIL() << "accepted " << c.line;
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), c.problem);
    }
}

// Some rows hold two faults and fix which one is reported: "quick --cmp 450 --price 50" also lacks
// --cpm, but the misspelt option must be named. Others sit just past a limit: 1:63:1 makes 63
// columns, one more than a chart can mark. The lambda at the end turns each row's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLinesRefused,
    ::testing::Values(
        BadLine{"Nothing", "", "say quick or space, then the options (see responda-grid --help)"},
        BadLine{"UnknownAnalysis", "catalog --cpm 1",
                "\"catalog\" is not an analysis: say quick or space (see responda-grid --help)"},
        BadLine{"MissingCost", "quick --price 50", "--cpm is required"},
        BadLine{"MissingPrice", "space --space-cost 1250", "--price is required"},
        BadLine{"UnknownOption", "quick --cpm 450 --price 50 --colour",
                "unknown option --colour (see responda-grid --help)"},
        BadLine{"TypoBeforeARequiredOne", "quick --cmp 450 --price 50",
                "unknown option --cmp; did you mean --cpm?"},
        // The start of one option's name is that option, however far from a shorter one.
        BadLine{"StartOfAnOption", "quick --cpm 450 --price 50 --hold 12",
                "unknown option --hold; did you mean --hold-fulfillment?"},
        BadLine{"UnknownOptionForAnAnalysis", "--foo",
                "unknown option --foo; say quick or space first (see responda-grid --help)"},
        BadLine{"TypoOfAnAnalysis", "qiuck --cpm 450",
                "\"qiuck\" is not an analysis: did you mean quick? (see responda-grid --help)"},
        BadLine{"OptionOfTheOtherAnalysis", "quick --cpm 450 --price 50 --orders 5",
                "--orders is an option of space, not of quick"},
        BadLine{"ThousandsSeparator", "space --space-cost 12,500 --price 50",
                "--space-cost: 12,500 reads as one number with thousands separators: write "
                "12500; for the two values 12 and 500 write '12, 500'"},
        BadLine{"ResponseAboveAHundred", "quick --cpm 450 --price 50 --response 5000",
                "--response: 5000 is above 100 percent (a response is the share of the pieces "
                "that ordered)"},
        BadLine{"NarrowWidth", "quick --cpm 450 --price 50 --width 5",
                "--width: 5 is not a whole number of columns from 20 to 1000"},
        BadLine{"MoreColumnsThanMarks", "quick --cpm 450 --price 1:63:1 --chart",
                "--chart: 63 columns, and a chart marks at most 62 apart, one letter each: give "
                "fewer values, or leave out --chart for the table"},
        BadLine{"TwoForms", "quick --cpm 450 --price 50 --tidy --json", "--tidy excludes --json"},
        BadLine{"MissingValue", "quick --cpm 450 --price", "--price: 1 required LIST missing"},
        BadLine{"NotANumber", "quick --cpm 450 --price fifty",
                "--price: \"fifty\" is not a number (type plain decimals, without $, % or "
                "thousands separators)"},
        BadLine{"NotANumberOverride", "quick --cpm 450 --price 50 --return-pct 11%",
                "--return-pct: \"11%\" is not a number (type plain decimals, without $, % or "
                "thousands separators)"},
        BadLine{"TwoLists", "quick --cpm 400,450 --price 40,50",
                "--cpm and --price both have several values: give several to one only"},
        BadLine{"ZeroResponse", "quick --cpm 450 --price 50 --response 0,1",
                "--response: 0 is not above 0 (a response must be above 0 percent)"},
        BadLine{"NegativeOrders", "space --space-cost 1250 --price 50 --orders -5",
                "--orders: -5 is not above 0 (a number of orders must be above 0)"},
        BadLine{"ZeroPrice", "quick --cpm 450 --price 0:50:10",
                "--price: 0 is not above 0 (a price must be above 0)"},
        BadLine{"NegativeCost", "space --space-cost -1 --price 50",
                "--space-cost: -1 is below 0 (a cost cannot be below 0)"},
        BadLine{"BackwardRange", "quick --cpm 450 --price 50 --response 3:1:1",
                "--response: the range \"3:1:1\" runs backward (TO is below FROM)"},
        BadLine{"ZeroStep", "quick --cpm 450 --price 50 --response 1:3:0",
                "--response: the range \"1:3:0\" has a step of 0 or below"},
        BadLine{"UnknownFigure", "quick --cpm 450 --price 50 --figure margin",
                "--figure: margin not in "
                "{cost-per-order,per-order,profit,profit-per-thousand,roi}"},
        BadLine{"CsvAndChart", "quick --cpm 450 --price 50 --csv --chart",
                "--csv excludes --chart"},
        BadLine{"BuiltinAndFile", "quick --cpm 450 --price 50 --builtin --defaults x.ini",
                "--defaults excludes --builtin"},
        BadLine{"GivenTwice", "quick --cpm 450 --price 50 --price 60",
                "--price: given 2 times; give it once"},
        BadLine{"StrayWord", "quick --cpm 450 --price 50 now", "not expected: now"}),
    [](const ::testing::TestParamInfo<BadLine>& line) { return std::string(line.param.name); });

} // namespace
} // namespace responda
