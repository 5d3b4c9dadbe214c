#include "core/picture.hpp"

#include "core/figure.hpp"
#include "support/case_name.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace responda {
namespace {

struct PictureCase {
    std::string pictureTemplate;
    float value;
    std::string expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << '"' << c.pictureTemplate << "\" with " << c.value;
}

class PictureRendering : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureRendering, RendersValueIntoField) {
    const auto& c = GetParam();
    EXPECT_EQ(formatPicture(c.pictureTemplate, c.value), c.expected);
}

// Templates the program prints, plus a few shapes that reach the corners of the rules.
const std::vector<PictureCase> pictureCases = {
    // Fits the field: blanks, sign, dollar, digits with commas, a units zero below 1.
    {" $$#,###.##", 1800.0f, "  $1,800.00"},
    {" $$#,###.##", 99999.0f, " $99,999.00"},
    {" $$#,###.##", 0.5f, "      $0.50"},
    {" $$#,###.##", -1800.0f, " -$1,800.00"},
    {" $$#,###.##", -0.004f, "     -$0.00"},
    {"$$###.##", 0.125f, "   $0.13"},
    {"$$###.##", 999.999f, "$1000.00"},
    {"###.####", 12.34567f, " 12.3457"},
    {"###.####", -1.5f, " -1.5000"},
    {"###.####", 0.5f, "  0.5000"},
    {"        R.O.I.:  (###.###%)", 12.5f, "        R.O.I.:  ( 12.500%)"},
    {"        R.O.I.:  (###.###%)", -3.25f, "        R.O.I.:  ( -3.250%)"},
    {".             R.O.I.: ###.###%", 12.5f, ".             R.O.I.:  12.500%"},
    {" #,###", 999.5f, " 1,000"},
    {"###,###,###", 9999999.0f, "  9,999,999"},
    {" ### ", 2.5f, "   3 "},
    {"( $$#,###.## )", 1800.0f, "(  $1,800.00 )"},
    {"($$#,### )", 250.0f, "(   $250 )"},
    {"$$#,###.##  ", 12.5f, "    $12.50  "},
    {"##.##", -0.0f, " 0.00"},
    // Only when a position is left over does a "0" stand before the point.
    {"#.##", -0.5f, "-.50"},
    {".##", 0.25f, ".25"},
    {" ###. ", 2.5f, "   3. "},
    // Over by 1 to 4: "%" and the number in full, longer than the field.
    {" $$#,###.##", 100000.0f, " %$100,000.00"},
    {"###.####", 1800.0f, "%1800.0000"},
    {" #,###", 99999.0f, " %99,999"},
    {"###.##", -123.4f, "%-123.40"},
    {" $$##.##", -1234.5f, " %-$1234.50"},
    {".##", 5.0f, "%5.00"},
    {"##.##", 999999.0f, "%999999.00"},
    // Over by 5 or more: "%" and the exponent form inside the field.
    {"##.##", 1000000.0f, "% 1.00E+06"},
    {" With ##.##", 9999999.0f, " With % 1.00E+07"},
    {" With ##.##", -9999999.0f, " With %-1.00E+07"},
    {" $$##.##", 12345678.0f, " % $12.35E+06"},
    {" $$##.##", -12345678.0f, " %-$12.35E+06"},
    {"#,###", 123456789.0f, "% 1235E+05"},
    {"##", 9999999.0f, "% 1E+07"},
    {".##", 123456.0f, "%.12E+06"},
};

// A case is named by its value and its place in the table: templates make no names,
// and two cases may hold the same value.
std::string pictureCaseName(const ::testing::TestParamInfo<PictureCase>& info) {
    return testing::caseName(info.param.value) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Templates, PictureRendering, ::testing::ValuesIn(pictureCases),
                         pictureCaseName);

struct PlainCase {
    float value;
    std::string expected;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.value;
}

class PlainRendering : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainRendering, RendersSevenSignificantDigits) {
    EXPECT_EQ(formatPlain(GetParam().value), GetParam().expected);
}

const std::vector<PlainCase> plainCases = {
    {2.6f, " 2.6 "},
    {0.5f, " .5 "},
    {-0.5f, "-.5 "},
    {450.0f, " 450 "},
    {0.0f, " 0 "},
    {-0.0f, " 0 "},
    {0.01234567f, " 1.234567E-02 "},
    {0.0123456f, " .0123456 "},
    {0.0000001f, " .0000001 "},
    {0.00000001f, " 1E-08 "},
    {-1.5e-10f, "-1.5E-10 "},
    {123.4567f, " 123.4567 "},
    {1234567.0f, " 1234567 "},
    {9999999.0f, " 9999999 "},
    {10000000.0f, " 1E+07 "},
    {12345678.0f, " 1.234568E+07 "},
    {-3.0e38f, "-3E+38 "},
    // Rounding to seven digits, carries included: 0.01 is held as 0.009999999776..., and
    // 9.99999996E-08 carries into a number short enough to write out.
    {0.9999999f, " .9999999 "},
    {0.01f, " .01 "},
    {9.99999996e-8f, " .0000001 "},
    {17.5f, " 17.5 "},
};

std::string plainCaseName(const ::testing::TestParamInfo<PlainCase>& info) {
    return testing::caseName(info.param.value) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Values, PlainRendering, ::testing::ValuesIn(plainCases), plainCaseName);

TEST(PictureRendering, ShowsTheDigitsTheFloatHoldsToSixteenPlaces) {
    // 16777217 cannot be held and is stored as 16777216.
    EXPECT_EQ(formatPicture("###,###,###", 16777217.0f), " 16,777,216");
    EXPECT_EQ(formatPlain(16777217.0f), " 1.677722E+07 ");
    // 1E+20 is held as 100000002004087734272; digits past the sixteenth read as zeros.
    EXPECT_EQ(formatPicture("#########################", 1e20f), "    100000002004087700000");
}

TEST(PictureRendering, FindsFieldsAndLeavesTemplatesWithoutOneUnchanged) {
    EXPECT_TRUE(hasNumericField("#"));
    EXPECT_TRUE(hasNumericField("Total $$"));
    EXPECT_TRUE(hasNumericField("(.#)"));
    EXPECT_FALSE(hasNumericField("R.O.I.: 1,000 $ 5."));
    EXPECT_FALSE(hasNumericField(""));
    EXPECT_EQ(formatPicture(" Total $ 5.", 12.0f), " Total $ 5.");
}

TEST(PictureRendering, RefusesValuesThatAreNotFigures) {
    EXPECT_THROW(formatPicture("###", std::numeric_limits<float>::infinity()), CalculationFailure);
    EXPECT_THROW(formatPlain(std::numeric_limits<float>::quiet_NaN()), CalculationFailure);
}

} // namespace
} // namespace responda
