/*
 * Turns the text of an option into values that each carry a normalized decimal text and its float.
 * parseValueList first refuses lists that read as one number with thousands separators, then
 * splits at the commas and sends items with a colon to appendRange, the others to
 * parseSingleValue. Numbers travel as digit strings in PlainDecimal, and ranges are stepped in
 * whole units, so a float first appears in valueOf, at the very end. Each problem found here
 * leaves through fail as a UsageError that starts with the option's name.
 */
#include "offer_cli/value_list.hpp"

#include "core/number_syntax.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace responda {

namespace {

// A range's figures are worked out as whole multiples of its finest decimal place; with
// at most this many digits each, their sums and differences stay exact in 64 bits.
constexpr std::size_t MostRangeDigits = 18;

// A plain decimal split into its parts, leading and trailing zeros kept out.
struct PlainDecimal {
    // Stays false for zero, so that "-0" and "0" give the same text.
    bool negative = false;
    std::string whole;    // without leading zeros; empty for less than 1
    std::string fraction; // without trailing zeros
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Being noreturn, it lets callers go on as if the check had passed, as readNumber does when it
// dereferences its optional.
[[noreturn]] void fail(std::string_view option, const std::string& problem) {
    throw UsageError(std::string(option) + ": " + problem);
}

// Strips blanks and tabs only. The result is a view into the caller's text, empty when there is
// nothing else in it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads an optional sign, digits and an optional point with digits; "+007.50" becomes whole "7"
// and fraction "5". ".5" and "5." both pass.
std::optional<PlainDecimal> readPlainDecimal(std::string_view text) {
    PlainDecimal number;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t digits = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos, ++digits) {
        // Leading zeros are dropped but still counted in `digits`, so "0" is a number although
        // both its parts end up empty.
        if (text[pos] != '0' || !number.whole.empty()) {
            number.whole.push_back(text[pos]);
        }
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos, ++digits) {
            number.fraction.push_back(text[pos]);
        }
    }
    // Leftover text, as in "12%" or "1e5", and a text without digits, such as "-" or ".", are no
    // plain decimal.
    if (pos != text.size() || digits == 0) {
        return std::nullopt;
    }
    // With nothing but zeros the search gives npos, and npos + 1 wraps to 0, so the whole fraction
    // is erased.
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    if (number.whole.empty() && number.fraction.empty()) {
        number.negative = false; // no "-0"
    }
    return number;
}

std::string textOf(const PlainDecimal& number) {
    std::string text = number.negative ? "-" : "";
    text += number.whole.empty() ? "0" : number.whole;
    if (!number.fraction.empty()) {
        text += "." + number.fraction;
    }
    return text;
}

// The float is made from the normalized text, so "0.10" and "0.1" give the same value. The text is
// already known to be a plain decimal here, and any verdict but Accepted is reported as a size
// problem.
ListedValue valueOf(const std::string& text, std::string_view option) {
    const NumberAnswer answer = checkNumberAnswer(text);
    if (answer.verdict != NumberAnswer::Verdict::Accepted) {
        fail(option, text + " is too large a number");
    }
    return {text, answer.value};
}

PlainDecimal readNumber(std::string_view text, std::string_view option) {
    const std::optional<PlainDecimal> number = readPlainDecimal(text);
    if (!number) {
        fail(option, quoted(text) +
                         " is not a number (type plain decimals, without $, % or thousands "
                         "separators)");
    }
    return *number;
}

// The number as a count of units of ten to the power -scale.
std::int64_t scaled(const PlainDecimal& number, std::size_t scale) {
    // The fraction is padded to `scale` digits: 12.5 at scale 2 reads as 1250. The scale must not
    // be below the fraction's length, or the padding count would wrap; the caller's digit limit
    // keeps the sum within 64 bits.
    std::int64_t units = 0;
    for (char c :
         number.whole + number.fraction + std::string(scale - number.fraction.size(), '0')) {
        units = units * 10 + (c - '0');
    }
    return number.negative ? -units : units;
}

// The reverse of scaled, with needless zeros removed again.
std::string textOfUnits(std::int64_t units, std::size_t scale) {
    PlainDecimal number;
    number.negative = units < 0;
    std::string digits = std::to_string(units < 0 ? -units : units);
    // At least one digit must stand before the point: 5 at scale 2 is padded to "005", split into
    // "0" and "05", and ends as "0.05".
    if (digits.size() <= scale) {
        digits.insert(0, scale + 1 - digits.size(), '0');
    }
    number.fraction = digits.substr(digits.size() - scale);
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    number.whole = digits.substr(0, digits.size() - scale);
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    if (number.whole.empty() && number.fraction.empty()) {
        number.negative = false;
    }
    return textOf(number);
}

// Works out FROM:TO:STEP in units of the finest decimal place among the three. 0.05:5:0.05 has
// scale 2 and becomes 5, 500 and 5, which gives 99 steps and 100 values.
void appendRange(std::vector<ListedValue>& values, std::string_view item, std::string_view option) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = item.find(':', start);
        // Without a further colon the count is huge, and substr cuts it to the rest of the item.
        parts.push_back(trimmed(item.substr(start, colon - start)));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 3) {
        fail(option, quoted(item) + " is not a range FROM:TO:STEP");
    }
    const PlainDecimal from = readNumber(parts[0], option);
    const PlainDecimal to = readNumber(parts[1], option);
    const PlainDecimal step = readNumber(parts[2], option);
    const std::size_t scale =
        std::max({from.fraction.size(), to.fraction.size(), step.fraction.size()});
    for (const PlainDecimal* number : {&from, &to, &step}) {
        // The scale counts in full, even for a number with a shorter fraction, because scaled pads
        // each one to it.
        if (number->whole.size() + scale > MostRangeDigits) {
            fail(option, "the range " + quoted(item) + " has numbers of more than " +
                             std::to_string(MostRangeDigits) + " digits");
        }
    }
    const std::int64_t first = scaled(from, scale);
    const std::int64_t last = scaled(to, scale);
    const std::int64_t stride = scaled(step, scale);
    // Checked before the division below, which a step of 0 would break.
    if (stride <= 0) {
        fail(option, "the range " + quoted(item) + " has a step of 0 or below");
    }
    // FROM equal to TO is allowed and yields one value.
    if (last < first) {
        fail(option, "the range " + quoted(item) + " runs backward (TO is below FROM)");
    }
    // Rounds down, so TO is included only when a step lands on it: 1:2:0.3 ends at 1.9.
    const std::int64_t steps = (last - first) / stride;
    // A range yields steps + 1 values, hence >=. The list never exceeds the limit, so the
    // subtraction cannot wrap, and a huge range is refused before any of it is built.
    if (static_cast<std::uint64_t>(steps) >= MostValuesInAList - values.size()) {
        fail(option, "more than " + std::to_string(MostValuesInAList) + " values");
    }
    for (std::int64_t i = 0; i <= steps; ++i) {
        values.push_back(valueOf(textOfUnits(first + i * stride, scale), option));
    }
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The groups stay untrimmed: a blank after a comma must survive to show that the values are
// separate.
std::vector<std::string_view> commaGroups(std::string_view list) {
    std::vector<std::string_view> groups;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        groups.push_back(list.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return groups;
        }
        start = comma + 1;
    }
}

// A group of three digits, with cents where it may end the number.
bool isGroupOfThree(std::string_view group, bool last) {
    // A point is looked for in the last group only; elsewhere "250.50" fails the digit test below.
    const std::size_t point = last ? group.find('.') : std::string_view::npos;
    if (point != std::string_view::npos && !allDigits(group.substr(point + 1))) {
        return false;
    }
    const std::string_view whole = group.substr(0, point);
    return whole.size() == 3 && allDigits(whole);
}

// One to three digits without a sign, so "-1,000" is not taken for a grouped number.
bool isLeadingGroup(std::string_view group) {
    return allDigits(group) && group.size() <= 3;
}

// The list's comma-separated groups when they can only be one number written with
// thousands separators: "12,500", "1,250,000", "125,000", "1,250.50"; none otherwise.
// A blank after a comma always keeps the values apart.
std::vector<std::string_view> thousandsGroups(std::string_view list) {
    const std::vector<std::string_view> groups = commaGroups(list);
    if (groups.size() < 2 || !isLeadingGroup(groups.front())) {
        return {};
    }
    bool laterStartsWithZero = false;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        if (!isGroupOfThree(groups[i], i + 1 == groups.size())) {
            return {};
        }
        laterStartsWithZero = laterStartsWithZero || groups[i].front() == '0';
    }
    // "125,250" could be two values, so it is left alone; "12,500" is caught by its short first
    // group, "125,000" by the zero.
    const bool shortFirst = groups.front().size() < 3;
    return shortFirst || laterStartsWithZero ? groups : std::vector<std::string_view>{};
}

// Within a longer list, the groups of one number whose separators show by a group of
// three starting with 0 ("1,000" in "1,000,2,000"): no list of values means "000".
std::vector<std::string_view> separatedRun(std::string_view list) {
    const std::vector<std::string_view> groups = commaGroups(list);
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const bool last = i + 1 == groups.size();
        if (!isGroupOfThree(groups[i], last) || groups[i].front() != '0' ||
            !isLeadingGroup(groups[i - 1])) {
            continue;
        }
        // The run grows backward from the group with the zero: in "1,250,000,5" it is found at
        // "000" and extended over "250" to "1".
        std::size_t first = i - 1;
        while (first > 0 && isGroupOfThree(groups[first], false) &&
               isLeadingGroup(groups[first - 1])) {
            --first;
        }
        // Then it grows forward over further groups of three; `end` is one past the last. Only the
        // first run in the list is returned.
        std::size_t end = i + 1;
        while (end < groups.size() && groups[end - 1].find('.') == std::string_view::npos &&
               isGroupOfThree(groups[end], end + 1 == groups.size())) {
            ++end;
        }
        return {groups.begin() + static_cast<std::ptrdiff_t>(first),
                groups.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    return {};
}

void refuseThousandsSeparators(std::string_view list, std::string_view option) {
    const std::string_view whole = trimmed(list);
    // The whole list is tried first; only when it is not a single number is a run within it looked
    // for, and the message then quotes the full list too.
    std::vector<std::string_view> groups = thousandsGroups(whole);
    const bool partOfList = groups.empty();
    if (partOfList) {
        groups = separatedRun(whole);
    }
    if (groups.empty()) {
        return;
    }
    // For "12,500" these become "12,500", "12500", "12, 500" and "12 and 500": the number as
    // typed, its accepted form, and the values as a list and in words.
    std::string written, joined, apart, named;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        written += (i == 0 ? "" : ",") + std::string(groups[i]);
        joined += groups[i];
        apart += (i == 0 ? "" : ", ") + std::string(groups[i]);
        named += (i == 0 ? "" : i + 1 == groups.size() ? " and " : ", ") + std::string(groups[i]);
    }
    fail(option, written + (partOfList ? " in " + std::string(whole) : "") +
                     " reads as one number with thousands separators: write " + joined +
                     "; for the " + (groups.size() == 2 ? "two " : "") + "values " + named +
                     " write '" + apart + "'");
}

} // namespace

// Takes no range: a colon fails as not a number. The text is rebuilt from the parsed parts, so
// "007.50" is listed as "7.5".
ListedValue parseSingleValue(std::string_view text, std::string_view option) {
    const std::string_view item = trimmed(text);
    if (item.empty()) {
        fail(option, "no value given");
    }
    return valueOf(textOf(readNumber(item, option)), option);
}

std::vector<ListedValue> parseValueList(std::string_view list, std::string_view option) {
    if (trimmed(list).empty()) {
        fail(option, "no value given");
    }
    // Must run before the split, after which "12,500" would pass as the values 12 and 500.
    refuseThousandsSeparators(list, option);
    std::vector<ListedValue> values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = trimmed(list.substr(start, comma - start));
        // Catches "1,,2" as well as a trailing comma, which leaves one last empty item.
        if (item.empty()) {
            fail(option, "an empty item in " + quoted(list));
        }
        // A range checks the limit itself, as it may add many values at once.
        if (item.find(':') != std::string_view::npos) {
            appendRange(values, item, option);
        } else if (values.size() == MostValuesInAList) {
            fail(option, "more than " + std::to_string(MostValuesInAList) + " values");
        } else {
            values.push_back(parseSingleValue(item, option));
        }
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

} // namespace responda
