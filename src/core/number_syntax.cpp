#include "core/number_syntax.hpp"

#include "core/figure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

// Reading rules, where the syntax leaves room:
// - "Blank" means a blank, a tab or a line feed, wherever blanks are skipped or trimmed.
// - Blanks are ignored anywhere inside a number, also between a sign or & and what follows,
//   but a type mark must follow the last character of the number directly ("5 %" is the
//   number 5 followed by the text " %").
// - An exponent letter without digits ("1e", "1e+") stands for the exponent 0.
// - A sign may precede a based number (-&H10 is -16); a based number is never wrapped
//   into a signed word (&HFFFF is 65535), and & without digits is 0.
// - A misplaced type mark is reported even when more text follows it.
// - A zero result is always positive zero, so it never shows as "-0".

namespace responda {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

bool isTypeMark(char c) {
    return c == '#' || c == '!' || c == '&' || c == '%';
}

// The value of c as a digit of the base, or -1.
int digitIn(char c, int base) {
    int value = -1;
    if (isDigit(c)) {
        value = c - '0';
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    }
    return value < base ? value : -1;
}

// Walks through a number, passing over the blanks inside it; end() is just past the last
// character taken.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next character of the number, or '\0' at the end of the text.
    char peek() const {
        const std::size_t pos = skipBlanks(text_, end_);
        return pos < text_.size() ? text_[pos] : '\0';
    }
    void take() { end_ = skipBlanks(text_, end_) + 1; }
    std::size_t end() const { return end_; }

  private:
    std::string_view text_;
    std::size_t end_ = 0;
};

struct ScannedNumber {
    bool negative = false;
    bool based = false;
    long double basedValue = 0.0L; // whole value of &H, &O or & octal
    std::string digits;            // decimal mantissa, point left out, leading zeros dropped
    long long exponent = 0;        // power of ten that applies to digits
    bool hasPoint = false;
    bool hasExponent = false;
    char typeMark = '\0';
    std::size_t end = 0; // just past the number and its type mark
};

// Far beyond any float, and small enough that adding the count of fraction digits stays exact.
constexpr long long exponentLimit = 1'000'000;

void scanBased(Cursor& cursor, ScannedNumber& number) {
    number.based = true;
    int base = 8;
    const char letter = cursor.peek();
    if (letter == 'H' || letter == 'h') {
        base = 16;
        cursor.take();
    } else if (letter == 'O' || letter == 'o') {
        cursor.take();
    }
    for (int digit = digitIn(cursor.peek(), base); digit >= 0;
         digit = digitIn(cursor.peek(), base)) {
        number.basedValue = number.basedValue * base + digit;
        cursor.take();
    }
}

void scanExponent(Cursor& cursor, ScannedNumber& number) {
    number.hasExponent = true;
    cursor.take();
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.take();
    }
    long long value = 0;
    while (isDigit(cursor.peek())) {
        value = std::min(value * 10 + (cursor.peek() - '0'), exponentLimit);
        cursor.take();
    }
    number.exponent += negative ? -value : value;
}

void scanDecimal(Cursor& cursor, ScannedNumber& number) {
    long long fractionDigits = 0;
    for (char c = cursor.peek(); isDigit(c) || (c == '.' && !number.hasPoint); c = cursor.peek()) {
        if (c == '.') {
            number.hasPoint = true;
        } else {
            if (number.hasPoint) {
                ++fractionDigits;
            }
            if (c != '0' || !number.digits.empty()) {
                number.digits.push_back(c);
            }
        }
        cursor.take();
    }
    if (isExponentLetter(cursor.peek())) {
        scanExponent(cursor, number);
    }
    number.exponent -= fractionDigits;
}

// The number at the start of the text (after blanks), or nullopt when the text does not
// start with one. A lone sign or point is a number without digits.
std::optional<ScannedNumber> scanNumber(std::string_view text) {
    Cursor cursor(text);
    ScannedNumber number;
    const char first = cursor.peek();
    if (first == '+' || first == '-') {
        number.negative = first == '-';
        cursor.take();
    } else if (!isDigit(first) && first != '.' && first != '&') {
        return std::nullopt;
    }
    if (cursor.peek() == '&') {
        cursor.take();
        scanBased(cursor, number);
    } else {
        scanDecimal(cursor, number);
    }
    number.end = cursor.end();
    if (number.end < text.size() && isTypeMark(text[number.end])) {
        number.typeMark = text[number.end];
        ++number.end;
    }
    return number;
}

// Decimal digits go through the library's correctly rounded conversion (strtof straight to
// float, so there is no second rounding via double). The text handed to it has no decimal
// point, so the locale cannot change its meaning.
template <typename Real> Real valueOf(const ScannedNumber& number) {
    Real magnitude = 0;
    if (number.based) {
        // A long hex or octal number can be beyond the type; converting it is then undefined,
        // so it becomes the infinity that rounding it would give.
        using Limits = std::numeric_limits<Real>;
        const long double roundsToInfinity =
            std::ldexp(1.0L, Limits::max_exponent) -
            std::ldexp(1.0L, Limits::max_exponent - Limits::digits - 1);
        magnitude = number.basedValue >= roundsToInfinity ? Limits::infinity()
                                                          : static_cast<Real>(number.basedValue);
    } else if (!number.digits.empty()) {
        const std::string text = number.digits + "e" + std::to_string(number.exponent);
        if constexpr (std::is_same_v<Real, float>) {
            magnitude = std::strtof(text.c_str(), nullptr);
        } else {
            magnitude = std::strtod(text.c_str(), nullptr);
        }
    }
    if (magnitude == 0) {
        return 0;
    }
    return number.negative ? -magnitude : magnitude;
}

bool typeMarkFits(const ScannedNumber& number) {
    const bool whole = !number.hasPoint && !number.hasExponent;
    switch (number.typeMark) {
    case '&':
        return whole;
    case '%': {
        if (!whole) {
            return false;
        }
        const double value = valueOf<double>(number);
        return value >= -32768.0 && value <= 32767.0;
    }
    default:
        return true;
    }
}

} // namespace

NumberAnswer checkNumberAnswer(std::string_view line) {
    using Verdict = NumberAnswer::Verdict;
    if (skipBlanks(line, 0) == line.size()) {
        return {Verdict::Accepted, 0.0f};
    }
    const std::optional<ScannedNumber> number = scanNumber(line);
    if (!number) {
        return {Verdict::Refused, 0.0f};
    }
    if (!typeMarkFits(*number)) {
        return {Verdict::TypeMismatch, 0.0f};
    }
    if (skipBlanks(line, number->end) != line.size()) {
        return {Verdict::Refused, 0.0f};
    }
    const float value = valueOf<float>(*number);
    if (std::isinf(value)) {
        return {Verdict::Overflow, 0.0f};
    }
    return {Verdict::Accepted, value};
}

std::optional<std::string> textAnswer(std::string_view line) {
    const std::string_view answer = line.substr(skipBlanks(line, 0));
    if (!answer.empty() && answer.front() == '"') {
        const std::size_t closing = answer.find('"', 1);
        if (closing == std::string_view::npos) {
            return std::string(answer.substr(1));
        }
        if (skipBlanks(answer, closing + 1) != answer.size()) {
            return std::nullopt;
        }
        return std::string(answer.substr(1, closing - 1));
    }
    if (answer.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t length = answer.size();
    while (length > 0 && isBlank(answer[length - 1])) {
        --length;
    }
    return std::string(answer.substr(0, length));
}

double numericValue(std::string_view text) {
    const std::optional<ScannedNumber> number = scanNumber(text);
    if (!number) {
        return 0.0;
    }
    if (!typeMarkFits(*number)) {
        raiseCalculationFailure(CalculationFailure::Kind::TypeMismatch);
    }
    // Rounded straight to float, as askNumber rounds it: by way of double a number near
    // the middle of two floats could round twice and end one step off. Only a number
    // beyond the float range stays double, for the caller's overflow.
    const float narrow = valueOf<float>(*number);
    return std::isinf(narrow) ? valueOf<double>(*number) : narrow;
}

} // namespace responda
