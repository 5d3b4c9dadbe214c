#pragma once

// Names for the cases of parameterised tests, made from what a case types or holds:
// a test name may only hold letters, digits and underscores, and one made of the
// parameter's bytes would change with every build.

#include <charconv>
#include <string>
#include <string_view>

namespace responda::testing {

struct SpelledOut {
    char ch;
    const char* word;
};

inline constexpr SpelledOut SpelledOutCharacters[] = {
    {'.', "Point"},  {',', "Comma"},   {'-', "Minus"}, {'+', "Plus"},
    {'$', "Dollar"}, {'%', "Percent"}, {'*', "Star"},  {' ', "Blank"},
};

// "12.5%" is "12Point5Percent", "$5" "Dollar5", "" "Empty"; any other sign is "_".
inline std::string caseName(std::string_view text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char ch : text) {
        if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
            name += ch;
            continue;
        }
        const char* word = "_";
        for (const SpelledOut& spelled : SpelledOutCharacters) {
            if (spelled.ch == ch) {
                word = spelled.word;
            }
        }
        name += word;
    }
    return name;
}

// A float as its shortest exact digits: 0.5 is "0Point5", -1e-08 "Minus1eMinus08".
inline std::string caseName(float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return caseName(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

} // namespace responda::testing
