#include "core/picture.hpp"

#include "core/decimal_digits.hpp"
#include "core/picture_template.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace responda {

namespace {
// A field wider than the number by up to this much still shows the number in full.
constexpr int widestFullOverflow = 4;
constexpr int plainSignificantDigits = 7;
constexpr int plainFixedLimit = 7;

// The digits standing for ten to the powers highPlace down to lowPlace.
std::string digitsBetween(const DecimalDigits& number, int highPlace, int lowPlace) {
    std::string digits;
    for (int place = highPlace; place >= lowPlace; --place) {
        digits.push_back(number.digitAt(place));
    }
    return digits;
}

// None when the magnitude is below 1.
std::string integerDigits(const DecimalDigits& number) {
    return number.isZero() ? std::string() : digitsBetween(number, number.leadingExponent, 0);
}

std::string withCommas(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string blanks(int count) {
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

// "E", the exponent's sign and at least two digits.
std::string exponentText(int exponent) {
    char text[16];
    std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
}

std::string signAndDollar(bool negative, const NumericField& field) {
    std::string text;
    if (negative) {
        text.push_back('-');
    }
    if (field.floatingDollar) {
        text.push_back('$');
    }
    return text;
}

// The number too wide for its field by five or more: a mantissa of as many digits as the
// field holds beside a sign (and a dollar sign), scaled by a power of ten.
std::string exponentForm(const DecimalDigits& magnitude, bool negative, const NumericField& field) {
    const int dollar = field.floatingDollar ? 1 : 0;
    int mantissaDigits = std::max(0, field.integerPositions - 1 - dollar);
    if (mantissaDigits == 0 && field.decimalPlaces == 0) {
        mantissaDigits = 1;
    }
    const auto rounded = roundToDigits(magnitude, mantissaDigits + field.decimalPlaces);
    const int exponent = rounded.leadingExponent - (mantissaDigits - 1);

    std::string text = "%";
    text += blanks(field.integerPositions - mantissaDigits - dollar - (negative ? 1 : 0));
    text += signAndDollar(negative, field);
    text += digitsBetween(rounded, exponent + mantissaDigits - 1, exponent);
    if (field.hasPoint) {
        text += "." + digitsBetween(rounded, exponent - 1, exponent - field.decimalPlaces);
    }
    return text + exponentText(exponent);
}

std::string renderField(const NumericField& field, float value) {
    const bool negative = value < 0.0f;
    const auto magnitude = decimalMagnitude(value);
    const auto rounded = roundToDecimals(magnitude, field.decimalPlaces);
    const auto digits = integerDigits(rounded);
    const auto shownDigits = field.grouping ? withCommas(digits) : digits;
    const int width =
        static_cast<int>(shownDigits.size()) + (field.floatingDollar ? 1 : 0) + (negative ? 1 : 0);
    const int excess = width - field.integerPositions;

    if (excess > widestFullOverflow) {
        return exponentForm(magnitude, negative, field);
    }
    std::string text;
    if (excess > 0) {
        text = "%" + signAndDollar(negative, field) + shownDigits;
    } else {
        // A units "0" stands in for a magnitude below 1 when the field has room for it.
        const bool unitsZero = digits.empty() && excess < 0;
        text = blanks(-excess - (unitsZero ? 1 : 0)) + signAndDollar(negative, field) +
               (unitsZero ? "0" : shownDigits);
    }
    if (field.hasPoint) {
        text += "." + digitsBetween(rounded, -1, -field.decimalPlaces);
    }
    return text;
}

// The kept digits, n of them, the last standing for ten to the power e: written out in
// full when e lies within -7..7 and n + e is at most 7, otherwise with an exponent.
std::string plainDigits(const DecimalDigits& number) {
    if (number.isZero()) {
        return "0";
    }
    const auto& digits = number.digits;
    const int count = static_cast<int>(digits.size());
    const int lastExponent = number.leadingExponent - (count - 1);
    const int wholeDigits = count + lastExponent;
    if (lastExponent < -plainFixedLimit || lastExponent > plainFixedLimit ||
        wholeDigits > plainFixedLimit) {
        std::string text(1, digits.front());
        if (count > 1) {
            text += "." + digits.substr(1);
        }
        return text + exponentText(number.leadingExponent);
    }
    if (lastExponent >= 0) {
        return digits + std::string(static_cast<std::size_t>(lastExponent), '0');
    }
    if (wholeDigits <= 0) {
        return "." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    }
    const auto split = static_cast<std::size_t>(wholeDigits);
    return digits.substr(0, split) + "." + digits.substr(split);
}
} // namespace

bool hasNumericField(std::string_view pictureTemplate) {
    return readPictureTemplate(pictureTemplate).has_value();
}

std::string formatPicture(std::string_view pictureTemplate, float value) {
    const auto picture = readPictureTemplate(pictureTemplate);
    if (!picture) {
        return std::string(pictureTemplate);
    }
    return std::string(picture->before) + renderField(picture->field, value) +
           std::string(picture->after);
}

std::string formatPlain(float value) {
    const auto rounded = roundToDigits(decimalMagnitude(value), plainSignificantDigits);
    return (value < 0.0f ? "-" : " ") + plainDigits(rounded) + " ";
}

} // namespace responda
