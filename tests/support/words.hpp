#pragma once

// A command line typed as one line, split at blanks into its arguments.

#include <sstream>
#include <string>
#include <vector>

namespace responda::testing {

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> split;
    for (std::string word; in >> word;) {
        split.push_back(word);
    }
    return split;
}

} // namespace responda::testing
