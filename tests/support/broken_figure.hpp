#pragma once

// What a figure that went wrong looks like wherever it is shown: "nan" or "inf" in any
// case, as a word of its own ("-inf", "INF"; not the "inf" of "information"). Shared
// by the tests and the fuzz targets, which have no test framework.

#include <cctype>
#include <cstddef>
#include <string_view>

namespace responda::testing {

inline bool showsBrokenFigure(std::string_view text) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto wordAt = [&](std::size_t at, std::string_view lower) {
        for (std::size_t i = 0; i < lower.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[at + i])) != lower[i]) {
                return false;
            }
        }
        return true;
    };
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        const bool alone = (at == 0 || !isLetter(text[at - 1])) &&
                           (at + 3 == text.size() || !isLetter(text[at + 3]));
        if (alone && (wordAt(at, "nan") || wordAt(at, "inf"))) {
            return true;
        }
    }
    return false;
}

} // namespace responda::testing
