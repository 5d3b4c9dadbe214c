#pragma once

// A companion's command line parsed with CLI11, every problem the parser finds said in
// the words of the companions' other messages.

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace responda {

enum class CommandLineKind { Run, Help, Version };

struct ParsedCommandLine {
    CommandLineKind kind = CommandLineKind::Run;
    std::string text; // the help or version text, ending in a line feed
};

// Whether an argument asks for the help or the version, before which no other problem
// of the command line is worth naming.
bool asksForHelpOrVersion(const std::string& argument);

// Parses `arguments` (as typed, after the program's name) with `app`; asked for, gives
// `help` or the version line. Throws UsageError: an option given twice "--price: given 2
// times; give it once", words no option took "not expected: WORD ...", anything else
// as the parser says it.
ParsedCommandLine parseCommandLine(CLI::App& app, const std::vector<std::string>& arguments,
                                   std::string_view help);

} // namespace responda
