/*
 * Runs tables of typed text through three readers. checkNumberAnswer judges a whole line and
 * returns a verdict with a float, numericValue takes the number at the start and returns a double
 * or throws, and textAnswer returns the trimmed text or nothing. The two number readers share much
 * of their syntax but differ on what follows the number: "12abc" is refused by the first and is 12
 * to the second.
 */
#include "core/number_syntax.hpp"

#include "core/figure.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace responda {
namespace {

using Verdict = NumberAnswer::Verdict;

// Turns a verdict into a word, so a failed comparison can be read without looking up the
// enumerator.
const char* verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Accepted:
        return "Accepted";
    case Verdict::Refused:
        return "Refused";
    case Verdict::TypeMismatch:
        return "TypeMismatch";
    case Verdict::Overflow:
        return "Overflow";
    }
    return "?";
}

// The value has a default so that rows expecting a refusal, a mismatch or an overflow can leave it
// out.
struct NumberAnswerCase {
    std::string line;
    Verdict verdict;
    float value = 0.0f; // checked when Accepted, sign of zero included
};

// The order of the checks shows where a line has two faults: "12.5%abc" is a TypeMismatch because
// the mark is judged before the rest is read, while "1E40abc" is Refused because the range counts
// only once the line is one number. A "%" needs a whole number from -32768 to 32767 without point
// or exponent, directly before the mark; "&HFFFF%" is 65535 and so does not fit.
TEST(NumberSyntax, CheckNumberAnswerFollowsTheNumberSyntax) {
    // The next float after 1 is 1 + 2^-23, and the half-way point is 1.000000059604644775390625.
    // The text 1.0000000596046448 lies just above that, so rounding it once must go up.
    const float justAboveOne = std::nextafter(1.0f, 2.0f);
    // In the long hexadecimal cases FFFFFF and 26 zeros make (2^24 - 1) * 2^104, which is exactly
    // FLT_MAX. FFFFFF8 and 25 zeros lie half a unit higher, where rounding already leaves the
    // float range.
    const NumberAnswerCase cases[] = {
        // Blanks around and inside the number.
        {"", Verdict::Accepted, 0.0f},
        {"   ", Verdict::Accepted, 0.0f},
        {" 7 ", Verdict::Accepted, 7.0f},
        {"\t7\n", Verdict::Accepted, 7.0f},
        {"1 000", Verdict::Accepted, 1000.0f},
        {"1 2 3", Verdict::Accepted, 123.0f},
        {"1 . 5", Verdict::Accepted, 1.5f},
        {"- 5", Verdict::Accepted, -5.0f},
        // Signs and points.
        {"-2.5", Verdict::Accepted, -2.5f},
        {"+3", Verdict::Accepted, 3.0f},
        {".5", Verdict::Accepted, 0.5f},
        {"5.", Verdict::Accepted, 5.0f},
        {"-0", Verdict::Accepted, 0.0f},
        {"-", Verdict::Accepted, 0.0f},
        {"+", Verdict::Accepted, 0.0f},
        {".", Verdict::Accepted, 0.0f},
        {"-.", Verdict::Accepted, 0.0f},
        {"--5", Verdict::Refused},
        {"5-", Verdict::Refused},
        {"1.2.3", Verdict::Refused},
        // Exponents, E or D in either case; a bare exponent letter means exponent 0.
        {"1e3", Verdict::Accepted, 1000.0f},
        {"1E+3", Verdict::Accepted, 1000.0f},
        {"2.5e-1", Verdict::Accepted, 0.25f},
        {"1D3", Verdict::Accepted, 1000.0f},
        {"1d-2", Verdict::Accepted, 0.01f},
        {"1 E 3", Verdict::Accepted, 1000.0f},
        {"1e", Verdict::Accepted, 1.0f},
        {"1e+", Verdict::Accepted, 1.0f},
        {"0E99999999999", Verdict::Accepted, 0.0f},
        {"1e3.5", Verdict::Refused},
        {"1e2e3", Verdict::Refused},
        {"E5", Verdict::Refused},
        // Rounded once, to the nearest float: via double this one would tie down to 1.
        {"0.1", Verdict::Accepted, 0.1f},
        {"1.0000000596046448", Verdict::Accepted, justAboveOne},
        // Hexadecimal and octal.
        {"&H1F", Verdict::Accepted, 31.0f},
        {"&h1f", Verdict::Accepted, 31.0f},
        {"&HFFFF", Verdict::Accepted, 65535.0f},
        {"&O17", Verdict::Accepted, 15.0f},
        {"&17", Verdict::Accepted, 15.0f},
        {"-&H10", Verdict::Accepted, -16.0f},
        {"&H 1 F", Verdict::Accepted, 31.0f},
        {"&", Verdict::Accepted, 0.0f},
        {"&8", Verdict::Refused},
        {"&O8", Verdict::Refused},
        {"&HG", Verdict::Refused},
        {"&H1.5", Verdict::Refused},
        // Type marks.
        {"5%", Verdict::Accepted, 5.0f},
        {"5% ", Verdict::Accepted, 5.0f},
        {"32767%", Verdict::Accepted, 32767.0f},
        {"-32768%", Verdict::Accepted, -32768.0f},
        {"&H7FFF%", Verdict::Accepted, 32767.0f},
        {"5&", Verdict::Accepted, 5.0f},
        {"&H10&", Verdict::Accepted, 16.0f},
        {"2.5#", Verdict::Accepted, 2.5f},
        {"2.5!", Verdict::Accepted, 2.5f},
        {"1e3#", Verdict::Accepted, 1000.0f},
        {"12.5%", Verdict::TypeMismatch},
        {"5.%", Verdict::TypeMismatch},
        {"1e2%", Verdict::TypeMismatch},
        {"32768%", Verdict::TypeMismatch},
        {"-32769%", Verdict::TypeMismatch},
        {"40000%", Verdict::TypeMismatch},
        {"&HFFFF%", Verdict::TypeMismatch},
        {"1.5&", Verdict::TypeMismatch},
        {"1e3&", Verdict::TypeMismatch},
        {"12.5%abc", Verdict::TypeMismatch},
        {"5 %", Verdict::Refused},
        {"5%%", Verdict::Refused},
        {"%", Verdict::Refused},
        // Beyond the float range; tiny values simply become 0.
        {"1E40", Verdict::Overflow},
        {"-1E40", Verdict::Overflow},
        {"1E400", Verdict::Overflow},
        {"3.5E38", Verdict::Overflow},
        {"&H" + std::string(40, 'F'), Verdict::Overflow},
        // A hex number at the largest float, and at the half-way point above it.
        {"&HFFFFFF" + std::string(26, '0'), Verdict::Accepted, FLT_MAX},
        {"&HFFFFFF8" + std::string(25, '0'), Verdict::Overflow},
        {"3.4028235E38", Verdict::Accepted, FLT_MAX},
        {"-3.4028235E38", Verdict::Accepted, -FLT_MAX},
        {"1E-50", Verdict::Accepted, 0.0f},
        {"-1E-50", Verdict::Accepted, 0.0f},
        {"1E40abc", Verdict::Refused},
        // Anything but one number.
        {"$5", Verdict::Refused},
        {"1,000", Verdict::Refused},
        {"3,5", Verdict::Refused},
        {"12abc", Verdict::Refused},
        {"abc", Verdict::Refused},
        {"*", Verdict::Refused},
        {"[]", Verdict::Refused},
        {"12*", Verdict::Refused},
    };
    for (const NumberAnswerCase& c : cases) {
        // The loop checks every case on the same source lines, so the trace is what tells which
        // input failed.
        SCOPED_TRACE("line \"" + c.line + "\"");
        const NumberAnswer answer = checkNumberAnswer(c.line);
        EXPECT_STREQ(verdictName(answer.verdict), verdictName(c.verdict));
        if (c.verdict == Verdict::Accepted) {
            EXPECT_EQ(answer.value, c.value);
            // Zero and minus zero compare equal, so the sign needs its own check: "-0" and
            // "-1E-50" must both give plain 0.
            EXPECT_EQ(std::signbit(answer.value), std::signbit(c.value));
        }
    }
}

struct NumericValueCase {
    std::string text;
    // A double, since 1E40 must come back as a finite number that no float can hold.
    double value;
};

// Reading stops where the number ends and the rest is ignored: "1,000" gives 1, "1e3.5" gives
// 1000, and "$5", which starts with no number, gives 0.
TEST(NumberSyntax, NumericValueTakesTheNumberAtTheStart) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Expected fractions such as 0.1 are floats widened to double; the double constant 0.1 is a
    // different value and would not compare equal.
    const NumericValueCase cases[] = {
        {"", 0.0},
        {" 4.5 ", 4.5},
        {"12abc", 12.0},
        {"$5", 0.0},
        {"*", 0.0},
        {"[]", 0.0},
        {"-", 0.0},
        {"-0", 0.0},
        {"1,000", 1.0},
        {"1 000", 1000.0},
        {"1.2.3", static_cast<double>(1.2f)},
        {"12%", 12.0},
        {"12 %", 12.0},
        {"12.5 %", 12.5},
        {"2.5#", 2.5},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"2.5e", 2.5},
        {"1e3.5", 1000.0},
        {"1D2x", 100.0},
        {"&H1F", 31.0},
        {"&17", 15.0},
        // Rounded once, straight to float: by way of double these two would round
        // down to the float below, and differ from what askNumber takes.
        {"0.1", static_cast<double>(0.1f)},
        {"1.0000000596046448", static_cast<double>(std::nextafter(1.0f, 2.0f))},
        {"&111177772777777777727777", static_cast<double>(0x1.24fffap+69f)},
        // Beyond the float range it stays double, for the caller's overflow.
        {"1E40", 1e40},
        {"1E400", infinity},
        {"-1E400", -infinity},
        {"1E-400", 0.0},
    };
    for (const NumericValueCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const double value = numericValue(c.text);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }

    // A mark that does not fit its number raises a failure here too, whatever follows it. A blank
    // before the mark ends the number first, which is why "12.5 %" in the table above gives 12.5.
    for (const char* misplaced : {"12.5%", "40000%", "1.5&", "1e2%", "12.5%abc", " -1.5&"}) {
        SCOPED_TRACE(std::string("text \"") + misplaced + "\"");
        try {
            numericValue(misplaced);
            // Reached only if the call returns. An exception of another type passes the handler
            // below and fails the test as well.
            ADD_FAILURE() << "no failure raised";
        } catch (const CalculationFailure& failure) {
            // Overflow and division by zero use the same exception class, so catching it is not
            // enough.
            EXPECT_EQ(failure.kind(), CalculationFailure::Kind::TypeMismatch);
        }
    }
}

struct TextAnswerCase {
    std::string line;
    // An empty string is a valid answer, so a refusal needs a value of its own.
    std::optional<std::string> text; // nullopt: refused
};

// Without an opening quote a comma anywhere refuses the line. Within quotes commas and outer
// blanks are kept, a missing closing quote takes the rest of the line, and after a closing quote
// only blanks may follow. A quote further in, as in ab"c, is an ordinary character.
TEST(NumberSyntax, TextAnswerTrimsAndRefusesASecondAnswer) {
    const TextAnswerCase cases[] = {
        {"", ""},
        {"   ", ""},
        {"*", "*"},
        {" * ", "*"},
        {"[]", "[]"},
        {"12abc", "12abc"},
        {"\t Hello World \n", "Hello World"},
        {"y", "y"},
        {"ab\"c", "ab\"c"},
        {"1,000", std::nullopt},
        {"abc,", std::nullopt},
        {"\"a, b\"", "a, b"},
        {"  \"a, b\"  ", "a, b"},
        {"\" padded \"", " padded "},
        {"\"\"", ""},
        {"\"open, ended ", "open, ended "},
        {"\"abc\"x", std::nullopt},
        {"\"abc\",1", std::nullopt},
    };
    for (const TextAnswerCase& c : cases) {
        SCOPED_TRACE("line \"" + c.line + "\"");
        EXPECT_EQ(textAnswer(c.line), c.text);
    }
}

} // namespace
} // namespace responda
