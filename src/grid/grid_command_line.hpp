#pragma once

// The command line of responda-grid, read with CLI11. No I/O: the caller prints the
// help, the version or the error line.

#include "grid/grid_request.hpp"
#include "offer_cli/command_parse.hpp"

#include <string>
#include <vector>

namespace responda {

struct CommandLineOutcome {
    using Kind = CommandLineKind;
    Kind kind = Kind::Run;
    GridRequest request; // with Run
    std::string text;    // the help or version text, ending in a line feed
};

// The arguments after the program's name. Throws UsageError naming the problem.
CommandLineOutcome readGridCommandLine(const std::vector<std::string>& arguments);

// Every long option of both analyses, as "--name", for checking the help against.
std::vector<std::string> knownOptions();

} // namespace responda
