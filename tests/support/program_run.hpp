#pragma once

// A companion program run as a whole process in a folder of the test's choosing, with
// no shell between: its exit status and everything it wrote.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace responda::testing {

struct ProgramOutcome {
    int status = -1; // the exit status, or -1 when the program did not exit by itself
    std::string out, err;
};

// Standard output goes to `output` when one is named (a device such as /dev/full),
// else it is kept; standard input is /dev/null. With `addressSpaceBytes` the program
// runs under that limit of address space (setrlimit's RLIMIT_AS).
ProgramOutcome runProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder,
                          const std::filesystem::path& output = {},
                          std::size_t addressSpaceBytes = 0);

} // namespace responda::testing
