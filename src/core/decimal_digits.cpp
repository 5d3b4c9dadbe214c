#include "core/decimal_digits.hpp"

#include "core/figure.hpp"

#include <charconv>
#include <cmath>

namespace responda {

namespace {
constexpr int significantDigits = 16;

void stripTrailingZeros(DecimalDigits& number) {
    const auto last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (number.isZero()) {
        number.leadingExponent = 0;
    }
}

void addOneToLastDigit(DecimalDigits& number) {
    const auto last = number.digits.find_last_not_of('9');
    if (last == std::string::npos) {
        // All nines (or no digit at all) carry into a new leading 1.
        number.digits.assign(1, '1');
        ++number.leadingExponent;
        return;
    }
    ++number.digits[last];
    number.digits.resize(last + 1);
}
} // namespace

char DecimalDigits::digitAt(int place) const {
    const int index = leadingExponent - place;
    if (index < 0 || index >= static_cast<int>(digits.size())) {
        return '0';
    }
    return digits[static_cast<std::size_t>(index)];
}

DecimalDigits decimalMagnitude(float value) {
    if (!std::isfinite(value)) {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
    // "d.ddddddddddddddde+XX": one digit, the point, fifteen digits, the exponent,
    // correctly rounded.
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, std::fabs(static_cast<double>(value)),
                      std::chars_format::scientific, significantDigits - 1);
    // The digits joined in place and their trailing zeros dropped before the string is
    // made: most figures then fit its inline storage.
    text[1] = text[0];
    const std::string_view digits(text + 1, significantDigits);
    DecimalDigits number;
    number.digits.assign(digits.substr(0, digits.find_last_not_of('0') + 1));
    const char* exponent = text + significantDigits + 2;
    if (*exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, written.ptr, number.leadingExponent);
    stripTrailingZeros(number);
    return number;
}

DecimalDigits roundToDigits(const DecimalDigits& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) {
        return number;
    }
    if (count < 0) {
        return {};
    }
    const auto kept = static_cast<std::size_t>(count);
    DecimalDigits rounded{number.digits.substr(0, kept), number.leadingExponent};
    if (number.digits[kept] >= '5') {
        addOneToLastDigit(rounded);
    }
    stripTrailingZeros(rounded);
    return rounded;
}

DecimalDigits roundToDecimals(const DecimalDigits& number, int decimals) {
    return roundToDigits(number, number.leadingExponent + 1 + decimals);
}

} // namespace responda
