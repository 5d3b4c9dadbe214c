#include "core/decimal_digits.hpp"

#include "core/figure.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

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

namespace {
// A float is a whole mantissa times a power of two. When that is a whole number of
// 64 bits, or the mantissa times 5^k is (the value being that over 10^k), integer
// arithmetic gives its exact digits far faster than the general conversion.
struct ScaledInteger {
    std::uint64_t digits; // the value is digits times ten to the power tenPower
    int tenPower;
};

constexpr int largestPowerOfFive = 27; // 5^27 is the last below 2^64

constexpr std::array<std::uint64_t, largestPowerOfFive + 1> powersOfFive = [] {
    std::array<std::uint64_t, largestPowerOfFive + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 5;
    }
    return powers;
}();

std::optional<ScaledInteger> asScaledInteger(float magnitude) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 23);
    std::uint64_t mantissa = bits & 0x7fffffu;
    int twoPower = -149;
    if (biased != 0) {
        mantissa |= 0x800000u;
        twoPower = biased - 150;
    }
    if (mantissa == 0) {
        return ScaledInteger{0, 0};
    }
    const int trailing = std::countr_zero(mantissa);
    mantissa >>= trailing;
    twoPower += trailing;
    if (twoPower >= 0) {
        if (std::bit_width(mantissa) + twoPower > 64) {
            return std::nullopt;
        }
        return ScaledInteger{mantissa << twoPower, 0};
    }
    const int fivePower = -twoPower;
    if (fivePower > largestPowerOfFive ||
        mantissa > std::numeric_limits<std::uint64_t>::max() / powersOfFive[fivePower]) {
        return std::nullopt;
    }
    return ScaledInteger{mantissa * powersOfFive[fivePower], twoPower};
}

// The number rounded to the kept digits, a tie to the even digit as the general
// conversion rounds it.
DecimalDigits digitsOf(ScaledInteger number) {
    DecimalDigits result;
    if (number.digits == 0) {
        return result;
    }
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, number.digits).ptr;
    const auto count = static_cast<int>(end - text);
    result.leadingExponent = count - 1 + number.tenPower;
    if (count > significantDigits) {
        std::uint64_t unit = 1;
        for (int dropped = count - significantDigits; dropped > 0; --dropped) {
            unit *= 10;
        }
        std::uint64_t kept = number.digits / unit;
        const std::uint64_t rest = number.digits % unit;
        const std::uint64_t half = unit / 2;
        if (rest > half || (rest == half && kept % 2 == 1)) {
            ++kept;
        }
        end = std::to_chars(text, text + sizeof text, kept).ptr;
        // A carry into a new digit: 99..9 became 100..0.
        if (end - text > significantDigits) {
            ++result.leadingExponent;
        }
    }
    const std::string_view digits(text, static_cast<std::size_t>(end - text));
    result.digits.assign(digits.substr(0, digits.find_last_not_of('0') + 1));
    return result;
}

DecimalDigits digitsByConversion(float magnitude) {
    // "d.ddddddddddddddde+XX": one digit, the point, fifteen digits, the exponent,
    // correctly rounded.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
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
} // namespace

DecimalDigits decimalMagnitude(float value) {
    if (!std::isfinite(value)) {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
    const float magnitude = std::fabs(value);
    if (const auto scaled = asScaledInteger(magnitude)) {
        return digitsOf(*scaled);
    }
    return digitsByConversion(magnitude);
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

std::string fixedDecimals(float value, int places) {
    const DecimalDigits rounded = roundToDecimals(decimalMagnitude(value), places);
    std::string text = value < 0.0f && !rounded.isZero() ? "-" : "";
    if (rounded.isZero() || rounded.leadingExponent < 0) {
        text.push_back('0');
    } else {
        for (int place = rounded.leadingExponent; place >= 0; --place) {
            text.push_back(rounded.digitAt(place));
        }
    }
    if (places > 0) {
        text.push_back('.');
    }
    for (int place = -1; place >= -places; --place) {
        text.push_back(rounded.digitAt(place));
    }
    return text;
}

} // namespace responda
