/*
 * Turns figures into text, as plain decimals or as wording for people. Rounding to a fixed number
 * of places comes first; separators, dollar sign, brackets and words are then added to the
 * finished string, so wording follows the digits the reader sees. Values given as double pass
 * through float before they are rounded.
 */
#include "testread/test_text.hpp"

#include "core/decimal_digits.hpp"

namespace responda {

namespace {

constexpr int Cents = 2;
constexpr int Four = 4;

// Thousands separators in the whole part of a plain decimal ("-1234.5" -> "-1,234.5").
std::string withSeparators(const std::string& plain) {
    const std::size_t digitsFrom = plain.front() == '-' ? 1 : 0;
    // Without a point find gives npos, and the minimum makes the whole string count as the whole
    // part.
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string text = plain.substr(0, digitsFrom);
    for (std::size_t at = digitsFrom; at < point; ++at) {
        // In "1234" point is 4, so at index 1 three digits remain and a comma goes in before the
        // 2.
        if (at > digitsFrom && (point - at) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(plain[at]);
    }
    return text + plain.substr(point);
}

std::string decimals(double value, int places) {
    return fixedDecimals(static_cast<float>(value), places);
}

} // namespace

std::string grouped(std::uint64_t count) {
    return withSeparators(std::to_string(count));
}

std::string centsPlain(Figure money) {
    return fixedDecimals(money.value(), Cents);
}

std::string fourDecimals(double value) {
    return decimals(value, Four);
}

std::string dollars(Figure money) {
    const std::string magnitude =
        "$" + withSeparators(fixedDecimals(std::fabs(money.value()), Cents));
    return money.value() < 0.0f && centsPlain(money).front() == '-' ? "(" + magnitude + ")"
                                                                    : magnitude;
}

std::string profitInWords(Figure money) {
    const std::string amount = dollars(money);
    // Strips both brackets: "($1,318.40)" has 11 characters, and the 9 after the first are kept.
    return amount.front() == '(' ? "a loss of " + amount.substr(1, amount.size() - 2)
                                 : "a profit of " + amount;
}

std::string percentForPeople(double pct) {
    return decimals(pct, Cents);
}

std::string probabilityForPeople(double probability) {
    const std::string shown = fourDecimals(probability);
    // The test is on the rounded text: 0.99996 prints as "1.0000" without being 1.
    if (shown == "1.0000" && probability < 1.0) {
        return "above 0.9999";
    }
    if (shown == "0.0000" && probability > 0.0) {
        return "below 0.0001";
    }
    return shown;
}

} // namespace responda
