#pragma once

// What a figure that went wrong looks like wherever it is shown: "nan" or "inf" in any
// case, as a word of its own ("-inf", "INF"; not the "inf" of "information"). Shared
// by the tests and the fuzz targets, which have no test framework. Text is printable
// ASCII, so letters are told apart without the locale.

#include "support/not_fuzzed.hpp"

#include <cstddef>
#include <string_view>

namespace responda::testing {

RESPONDA_NOT_FUZZED inline char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

RESPONDA_NOT_FUZZED inline bool isLetter(char c) {
    const char lower = lowerCase(c);
    return lower >= 'a' && lower <= 'z';
}

RESPONDA_NOT_FUZZED inline bool showsBrokenFigure(std::string_view text) {
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        const char first = lowerCase(text[at]);
        if (first != 'n' && first != 'i') {
            continue;
        }
        const std::string_view word = first == 'n' ? "nan" : "inf";
        if (lowerCase(text[at + 1]) != word[1] || lowerCase(text[at + 2]) != word[2]) {
            continue;
        }
        if ((at == 0 || !isLetter(text[at - 1])) &&
            (at + 3 == text.size() || !isLetter(text[at + 3]))) {
            return true;
        }
    }
    return false;
}

} // namespace responda::testing
