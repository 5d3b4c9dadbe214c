#pragma once

// A companion's command line parsed with CLI11, every problem the parser finds said in
// the words of the companions' other messages.

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace responda {

enum class CommandLineKind { Run, Help, Version };

// What a companion's command line asks for: a run of its Request, or the help or version.
template <typename Request> struct CommandLineReading {
    using Kind = CommandLineKind;
    Kind kind = Kind::Run;
    Request request;  // with Run
    std::string text; // the help or version text, ending in a line feed
};

struct ParsedCommandLine {
    CommandLineKind kind = CommandLineKind::Run;
    std::string text; // the help or version text, ending in a line feed
};

// Whether an argument asks for the help or the version, before which no other problem
// of the command line is worth naming.
bool asksForHelpOrVersion(const std::string& argument);

// A companion's commands, one of which its first argument names.
struct CommandChoice {
    std::string_view program; // "responda-grid"
    std::vector<std::string> names;
    std::string_view saying; // "say quick or space"
    std::string_view kind;   // "an analysis"
};

// Throws UsageError, in the companion's words, unless the first argument names a command
// or asks for help or the version (CLI11 would only say that a command is required).
void requireCommandFirst(const std::vector<std::string>& arguments, const CommandChoice& choice);

// Names an option the command given first does not know; throws UsageError.
using KnownOptionsCheck = void (*)(CLI::App& app, const std::vector<std::string>& arguments);

// Parses `arguments` (as typed, after the program's name) with `app`; asked for, gives
// `help` or the version line. Unless help or the version is asked for, `requireKnown`
// looks at the options first. Throws UsageError: an option given twice "--price: given 2
// times; give it once", words no option took "not expected: WORD ...", anything else
// as the parser says it.
ParsedCommandLine parseCommandLine(CLI::App& app, const std::vector<std::string>& arguments,
                                   std::string_view help, KnownOptionsCheck requireKnown);

} // namespace responda
