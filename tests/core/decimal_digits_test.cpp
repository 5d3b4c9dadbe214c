#include "core/decimal_digits.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace responda {
namespace {

// The general conversion, written out independently: the double's exact value correctly
// rounded to sixteen significant digits, trailing zeros dropped.
DecimalDigits byGeneralConversion(float magnitude) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                                   std::chars_format::scientific, 15)
                         .ptr;
    DecimalDigits number;
    number.digits = std::string(1, text[0]) + std::string(text + 2, 15);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    std::from_chars(text + 18 + (text[18] == '+' ? 1 : 0), end, number.leadingExponent);
    if (number.digits.empty()) {
        number.leadingExponent = 0;
    }
    return number;
}

void expectSameDigits(float value) {
    const DecimalDigits expected = byGeneralConversion(std::fabs(value));
    const DecimalDigits got = decimalMagnitude(value);
    ASSERT_EQ(got.digits, expected.digits) << std::bit_cast<std::uint32_t>(value);
    ASSERT_EQ(got.leadingExponent, expected.leadingExponent) << std::bit_cast<std::uint32_t>(value);
}

// Every finite float takes either the integer path or the general one; both must give
// the digits of the general conversion, ties at the sixteenth digit included.
TEST(DecimalMagnitude, MatchesTheGeneralConversionAcrossTheFloats) {
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 997) {
        expectSameDigits(std::bit_cast<float>(bits));
        expectSameDigits(-std::bit_cast<float>(bits));
    }
}

// Small odd mantissas at every power of two: the values whose exact digits run past
// sixteen and end in a 5, the ties, and the whole numbers past 64 bits.
TEST(DecimalMagnitude, MatchesTheGeneralConversionOnTiesAndWideWholeNumbers) {
    for (int power = -149; power <= 104; ++power) {
        for (int mantissa = 1; mantissa < (1 << 12); mantissa += 2) {
            expectSameDigits(std::ldexp(static_cast<float>(mantissa), power));
        }
    }
    expectSameDigits(0.0f);
    expectSameDigits(std::numeric_limits<float>::max());
    expectSameDigits(std::numeric_limits<float>::denorm_min());
}

} // namespace
} // namespace responda
