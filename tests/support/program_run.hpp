#pragma once

// A companion program run as a whole process in a folder of the test's choosing, with
// no shell between: its exit status and everything it wrote.

#include <filesystem>
#include <string>
#include <vector>

namespace responda::testing {

struct ProgramOutcome {
    int status = -1; // the exit status, or -1 when the program did not exit by itself
    std::string out, err;
};

struct RunLimits {
    std::filesystem::path output;   // a device such as /dev/full; empty: the output is kept
    std::size_t addressSpaceKb = 0; // the memory the program may map; 0: no limit
};

// Standard input is /dev/null.
ProgramOutcome runProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, const RunLimits& limits = {});

} // namespace responda::testing
