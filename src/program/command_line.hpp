#pragma once

// The command line, read before anything touches the terminal or a file: the program
// itself takes no arguments, only --help and --version.

#include <optional>
#include <string>

namespace responda {

// What the program prints, and the status it ends with, instead of starting.
struct CommandLineExit {
    int status;
    std::string standardOutput;
    std::string standardError;
};

// Nothing when the program is to start; otherwise the usage, the version or the one
// line that names an argument it does not know.
std::optional<CommandLineExit> readProgramOptions(int argc, char* const* argv);

// Prints what `exit` holds and gives the status to end with: its own, or 1 with a
// message on standard error when standard output could not take the text.
int answerCommandLine(const CommandLineExit& exit);

} // namespace responda
