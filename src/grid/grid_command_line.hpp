#pragma once

// The command line of responda-grid, read with CLI11. No I/O: the caller prints the
// help, the version or the error line.

#include "grid/grid_request.hpp"
#include "offer_cli/command_parse.hpp"

#include <string>
#include <vector>

namespace responda {

using CommandLineOutcome = CommandLineReading<GridRequest>;

// The arguments after the program's name. Throws UsageError naming the problem.
CommandLineOutcome readGridCommandLine(const std::vector<std::string>& arguments);

// Every long option of both analyses, as "--name", for checking the help against.
std::vector<std::string> knownOptions();

} // namespace responda
