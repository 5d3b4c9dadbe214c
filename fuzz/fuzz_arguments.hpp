#pragma once

// Arbitrary bytes as a companion's arguments, one a line, at most 64 of them.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace responda {

inline std::vector<std::string> argumentsOf(std::string_view input) {
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= input.size() && arguments.size() < 64;) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        arguments.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

} // namespace responda
