#pragma once

// An option the command does not know, named before anything else is said about the
// command line (CLI11 would first complain of a required option the typo left out).

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace responda {

// The known word nearest to `typed`, when it is near enough to be the one meant.
std::optional<std::string> nearestWord(std::string_view typed,
                                       const std::vector<std::string>& known);

// Every long option of the command, as "--name".
std::vector<std::string> longOptionsOf(const CLI::App& command);
// Every long option of every subcommand of the program, sorted, each once.
std::vector<std::string> longOptionsOfEveryCommand(const CLI::App& program);

// Throws UsageError naming the first "--name" among `arguments` that `command` does not
// know: "unknown option --cmp; did you mean --cpm?", else "unknown option --x (see
// PROGRAM --help)".
void refuseUnknownOptions(const CLI::App& command, const std::vector<std::string>& arguments,
                          std::string_view program);

} // namespace responda
