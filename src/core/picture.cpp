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

// Appends the digits standing for ten to the powers highPlace down to lowPlace.
void appendDigitsBetween(std::string& text, const DecimalDigits& number, int highPlace,
                         int lowPlace) {
    for (int place = highPlace; place >= lowPlace; --place) {
        text.push_back(number.digitAt(place));
    }
}

std::string digitsBetween(const DecimalDigits& number, int highPlace, int lowPlace) {
    std::string digits;
    appendDigitsBetween(digits, number, highPlace, lowPlace);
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

void appendBlanks(std::string& text, int count) {
    text.append(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

// "E", the exponent's sign and at least two digits.
std::string exponentText(int exponent) {
    char text[16];
    std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
}

void appendSignAndDollar(std::string& text, bool negative, const NumericField& field) {
    if (negative) {
        text.push_back('-');
    }
    if (field.floatingDollar) {
        text.push_back('$');
    }
}

// The number too wide for its field by five or more: a mantissa of as many digits as the
// field holds beside a sign (and a dollar sign), scaled by a power of ten.
void appendExponentForm(std::string& text, const DecimalDigits& magnitude, bool negative,
                        const NumericField& field) {
    const int dollar = field.floatingDollar ? 1 : 0;
    int mantissaDigits = std::max(0, field.integerPositions - 1 - dollar);
    if (mantissaDigits == 0 && field.decimalPlaces == 0) {
        mantissaDigits = 1;
    }
    const auto rounded = roundToDigits(magnitude, mantissaDigits + field.decimalPlaces);
    const int exponent = rounded.leadingExponent - (mantissaDigits - 1);

    text.push_back('%');
    appendBlanks(text, field.integerPositions - mantissaDigits - dollar - (negative ? 1 : 0));
    appendSignAndDollar(text, negative, field);
    appendDigitsBetween(text, rounded, exponent + mantissaDigits - 1, exponent);
    if (field.hasPoint) {
        text.push_back('.');
        appendDigitsBetween(text, rounded, exponent - 1, exponent - field.decimalPlaces);
    }
    text += exponentText(exponent);
}

void appendField(std::string& text, const NumericField& field, float value) {
    const bool negative = value < 0.0f;
    const auto magnitude = decimalMagnitude(value);
    const auto rounded = roundToDecimals(magnitude, field.decimalPlaces);
    const auto digits = integerDigits(rounded);
    const auto shownDigits = field.grouping ? withCommas(digits) : digits;
    const int width =
        static_cast<int>(shownDigits.size()) + (field.floatingDollar ? 1 : 0) + (negative ? 1 : 0);
    const int excess = width - field.integerPositions;

    if (excess > widestFullOverflow) {
        appendExponentForm(text, magnitude, negative, field);
        return;
    }
    if (excess > 0) {
        text.push_back('%');
        appendSignAndDollar(text, negative, field);
        text += shownDigits;
    } else {
        // A units "0" stands in for a magnitude below 1 when the field has room for it.
        const bool unitsZero = digits.empty() && excess < 0;
        appendBlanks(text, -excess - (unitsZero ? 1 : 0));
        appendSignAndDollar(text, negative, field);
        text += unitsZero ? std::string_view("0") : std::string_view(shownDigits);
    }
    if (field.hasPoint) {
        text.push_back('.');
        appendDigitsBetween(text, rounded, -1, -field.decimalPlaces);
    }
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
    std::string text;
    appendPicture(text, pictureTemplate, value);
    return text;
}

bool appendPicture(std::string& text, std::string_view pictureTemplate, float value) {
    const auto picture = readPictureTemplate(pictureTemplate);
    if (!picture) {
        text += pictureTemplate;
        return false;
    }
    text += picture->before;
    appendField(text, picture->field, value);
    text += picture->after;
    return true;
}

std::string formatPlain(float value) {
    const auto rounded = roundToDigits(decimalMagnitude(value), plainSignificantDigits);
    return (value < 0.0f ? "-" : " ") + plainDigits(rounded) + " ";
}

} // namespace responda
