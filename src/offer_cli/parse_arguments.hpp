#pragma once

// A companion's command line through CLI11, its errors in the words of the programs'
// own messages: every failure is a UsageError of one line.

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace responda {

struct ParsedArguments {
    enum class Kind { Run, Help, Version };
    Kind kind = Kind::Run;
    std::string version; // with Version: CLI11's version text, ending in a line feed
};

// Parses the arguments after the program's name into `app`. Throws UsageError: "not
// expected: WORDS" for words left over, "--x: given 2 times; give it once" for an
// option given twice, else CLI11's own sentence.
ParsedArguments parseArguments(CLI::App& app, const std::vector<std::string>& arguments);

} // namespace responda
