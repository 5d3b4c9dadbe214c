#pragma once

// A figure's magnitude as decimal digits: the exact value of the float written to 16
// significant digits, then rounded on those digits (first dropped digit 5 or more rounds
// up), so halves go away from zero exactly as the digits read, free of binary error.

#include <string>

namespace responda {

struct DecimalDigits {
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // The power of ten the first digit stands for (2 for 123.4, -1 for 0.5).
    int leadingExponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digit standing for ten to the power `place`; '0' outside the kept digits.
    char digitAt(int place) const;
};

// The magnitude of a finite value; a value that is not finite throws CalculationFailure.
DecimalDigits decimalMagnitude(float value);

// Keeps the first `count` significant digits, rounding on the first dropped one.
// A count of 0 or less keeps no digit, so the result is 0 or a carry into a new one.
DecimalDigits roundToDigits(const DecimalDigits& number, int count);

// Rounds at the place of ten to the power -decimals (at the units for 0).
DecimalDigits roundToDecimals(const DecimalDigits& number, int decimals);

// The value rounded at `places` decimals as the pictures round (halves away from zero),
// with no grouping: "17007.00", "-1318.40", "36" for no places. A value that rounds to
// 0 has no sign.
std::string fixedDecimals(float value, int places);

} // namespace responda
