/*
 * Checks how the text of a list option becomes values: single numbers, FROM:TO:STEP ranges and
 * mixtures of both, separated by commas. One table holds lists that parse, with the text expected
 * for each value; the other holds lists that are refused, with the exact problem. Much of both
 * tables draws the line between a comma that separates values and one that groups thousands, so a
 * change to that rule needs checking against the two together.
 */
#include "offer_cli/value_list.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace responda {
namespace {

// The name becomes part of the test's name, so it must be unique in its table and made of letters
// and digits.
struct GoodList {
    const char* name;
    const char* list;
    std::vector<std::string> texts;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failure would print the struct's raw bytes.
void PrintTo(const GoodList& c, std::ostream* out) {
    *out << c.name;
}

class ListsThatParse : public ::testing::TestWithParam<GoodList> {};

// Each value is the figure its text gives when typed: a range's 0.15 is the float of
// "0.15", not of three additions of 0.05.
TEST_P(ListsThatParse, GiveTheValuesAsTyped) {
    const GoodList& c = GetParam();
    const std::vector<ListedValue> values = parseValueList(c.list, "--price");
    std::vector<std::string> texts;
    for (const ListedValue& value : values) {
        texts.push_back(value.text);
        // Compared exactly, with no tolerance: a value worked out by float additions could differ
        // in its last bit from the float of its own text.
        EXPECT_EQ(value.value, std::strtof(value.text.c_str(), nullptr)) << value.text;
    }
    EXPECT_EQ(texts, c.texts);
}

// The texts expected are in plain form, so "007.50" gives 7.5 and "-0" gives 0. A range includes
// its end only if a step lands on it: 1:2.9:0.5 stops at 2.5, since the next value, 3, is past
// 2.9.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListsThatParse,
    ::testing::Values(
        GoodList{"OneNumber", "50", {"50"}},
        GoodList{"SeveralWithBlanks", " 40 , 50.5,60 ", {"40", "50.5", "60"}},
        GoodList{"RangeLandingOnItsEnd", "1:3:0.5", {"1", "1.5", "2", "2.5", "3"}},
        GoodList{"RangeStoppingShortOfItsEnd", "1:2.9:0.5", {"1", "1.5", "2", "2.5"}},
        // 0.1 + 0.1 + 0.1 in binary is above 0.3: worked in decimal the end is reached.
        GoodList{"DecimalStepsReachTheEnd", "0.1:0.3:0.1", {"0.1", "0.2", "0.3"}},
        GoodList{"RangeOfOne", "7:7:1", {"7"}},
        GoodList{
            "RangesAndNumbersMixed", "0.5:1:0.25,2,3:4:1", {"0.5", "0.75", "1", "2", "3", "4"}},
        GoodList{"NeedlessZerosDropped", "007.50,.5,5.,-0", {"7.5", "0.5", "5", "0"}},
        GoodList{"NegativeRange", "-1:1:1", {"-1", "0", "1"}},
        // Lists that thousands separators cannot have written, or kept apart by a blank.
        GoodList{"ThreeDigitGroups", "300,450,600", {"300", "450", "600"}},
        GoodList{"TwoThreeDigitGroups", "450,500", {"450", "500"}},
        GoodList{"ABlankAfterTheComma", "12, 500", {"12", "500"}},
        GoodList{"AGroupOfTwo", "12,50", {"12", "50"}},
        GoodList{"GroupsOfThreeAmongOthers", "5,10,100,250", {"5", "10", "100", "250"}},
        GoodList{"AZeroGroupKeptApart", "1, 000,2", {"1", "0", "2"}}),
    [](const ::testing::TestParamInfo<GoodList>& list) { return std::string(list.param.name); });

// From 0.05 to 5 by 0.05 is 99 steps and so 100 values; the third is 0.05 + 2 x 0.05 = 0.15. The
// size is asserted first because the lines after it index the list.
TEST(ListsThatParse, ARangeOfAHundredStepsEndsOnItsLastValue) {
    const std::vector<ListedValue> values = parseValueList("0.05:5:0.05", "--response");
    ASSERT_EQ(values.size(), 100u);
    EXPECT_EQ(values[2].text, "0.15");
    EXPECT_EQ(values.back().text, "5");
}

// The problem is the message without the option's name, which the test puts in front.
struct BadList {
    const char* name;
    const char* list;
    std::string problem;
};

void PrintTo(const BadList& c, std::ostream* out) {
    *out << c.name;
}

class ListsRefused : public ::testing::TestWithParam<BadList> {};

// The option's name is passed in by the caller and must lead the message, so that a user who typed
// several lists knows which one is wrong.
TEST_P(ListsRefused, NameTheOptionAndTheProblem) {
    const BadList& c = GetParam();
    try {
        parseValueList(c.list, "--price");
        // Ends this case; any exception other than UsageError also fails it, as nothing here
        // catches it.
        FAIL() << "accepted " << c.list;
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), "--price: " + c.problem);
    }
}

// A std::string rather than a char array, so that the quoted item can be joined to it with + in
// the table.
const std::string NotANumber =
    " is not a number (type plain decimals, without $, % or thousands separators)";

// The limit of 1000 counts the whole list: 1:1001:1 is over by one, and so is 1:999:1,1,2 with 999
// + 2 values. In 3:1:-1, which is wrong twice, the step is reported and not the direction. 12,500
// is refused for its short first group and 125,000 for a group starting with 0, while 450,500
// above passes as two values. The remedy offered, a blank after the comma, is itself a list that
// parses.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListsRefused,
    ::testing::Values(
        BadList{"Nothing", "", "no value given"}, BadList{"OnlyBlanks", "  ", "no value given"},
        BadList{"EmptyItem", "40,,50", "an empty item in \"40,,50\""},
        BadList{"TrailingComma", "40,", "an empty item in \"40,\""},
        BadList{"DollarSign", "$40", "\"$40\"" + NotANumber},
        BadList{"PercentSign", "2%", "\"2%\"" + NotANumber},
        BadList{"Exponent", "1e3", "\"1e3\"" + NotANumber},
        BadList{"TwoNumbersInOneItem", "1 2", "\"1 2\"" + NotANumber},
        BadList{"LonePoint", ".", "\".\"" + NotANumber},
        BadList{"RangeWithoutStep", "1:3", "\"1:3\" is not a range FROM:TO:STEP"},
        BadList{"RangeOfFour", "1:2:3:4", "\"1:2:3:4\" is not a range FROM:TO:STEP"},
        BadList{"NotANumberInARange", "1:x:1", "\"x\"" + NotANumber},
        BadList{"ZeroStep", "1:3:0", "the range \"1:3:0\" has a step of 0 or below"},
        BadList{"NegativeStep", "3:1:-1", "the range \"3:1:-1\" has a step of 0 or below"},
        BadList{"Backward", "3:1:0.5", "the range \"3:1:0.5\" runs backward (TO is below FROM)"},
        BadList{"TooManyInARange", "1:1001:1", "more than 1000 values"},
        BadList{"TooManyAltogether", "1:999:1,1,2", "more than 1000 values"},
        BadList{"RangeTooFine", "0.0000000000000000001:1:1",
                "the range \"0.0000000000000000001:1:1\" has numbers of more than 18 digits"},
        BadList{"ThousandsOfTwoGroups", "12,500",
                "12,500 reads as one number with thousands separators: write 12500; for the "
                "two values 12 and 500 write '12, 500'"},
        BadList{"ThousandsOfThreeGroups", "1,250,000",
                "1,250,000 reads as one number with thousands separators: write 1250000; for "
                "the values 1, 250 and 000 write '1, 250, 000'"},
        BadList{"ThousandsByALeadingZero", "125,000",
                "125,000 reads as one number with thousands separators: write 125000; for the "
                "two values 125 and 000 write '125, 000'"},
        BadList{"ThousandsWithCents", "1,250.50",
                "1,250.50 reads as one number with thousands separators: write 1250.50; for "
                "the two values 1 and 250.50 write '1, 250.50'"},
        // Within a longer list a group of three starting with 0 shows the separators.
        BadList{"ThousandsAmongOthers", "1,000,2,000",
                "1,000 in 1,000,2,000 reads as one number with thousands separators: write "
                "1000; for the two values 1 and 000 write '1, 000'"},
        BadList{"ThousandsAfterAValue", "450,1,000.50",
                "1,000.50 in 450,1,000.50 reads as one number with thousands separators: "
                "write 1000.50; for the two values 1 and 000.50 write '1, 000.50'"},
        BadList{"MillionsAmongOthers", "12,500,000,3",
                "12,500,000 in 12,500,000,3 reads as one number with thousands separators: "
                "write 12500000; for the values 12, 500 and 000 write '12, 500, 000'"},
        BadList{"BeyondAnyFigure", "1000000000000000000000000000000000000000",
                "1000000000000000000000000000000000000000 is too large a number"}),
    [](const ::testing::TestParamInfo<BadList>& list) { return std::string(list.param.name); });

} // namespace
} // namespace responda
