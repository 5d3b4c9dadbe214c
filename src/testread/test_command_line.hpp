#pragma once

// The command line of responda-test, read with CLI11. No I/O: the caller prints the
// help, the version or the error line.

#include "offer_cli/command_parse.hpp"
#include "testread/test_request.hpp"

#include <string>
#include <vector>

namespace responda {

using TestCommandLine = CommandLineReading<TestRequest>;

// The arguments after the program's name. Throws UsageError naming the problem.
TestCommandLine readTestCommandLine(const std::vector<std::string>& arguments);

// Every long option of the three commands, as "--name", for checking the help against.
std::vector<std::string> knownTestOptions();

} // namespace responda
