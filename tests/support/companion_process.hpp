#pragma once

// A companion program run as a whole process in a fresh folder of its own, removed
// afterwards, and the cases of its command lines that are refused.

#include "support/disk_files.hpp"
#include "support/program_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace responda::testing {

class CompanionProcess : public ::testing::Test {
  protected:
    explicit CompanionProcess(std::string program) : program_(std::move(program)) {}

    void SetUp() override { folder_ = freshFolder(std::filesystem::path(program_).filename()); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The program with these arguments in the test's folder, its standard output kept
    // unless `output` names a device for it, under a limit of address space when given.
    ProgramOutcome run(const std::vector<std::string>& arguments,
                       const std::filesystem::path& output = {},
                       std::size_t addressSpaceBytes = 0) const {
        return runProgram(program_, arguments, folder_, output, addressSpaceBytes);
    }

    std::set<std::string> folderContents() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    std::string program_;
    std::filesystem::path folder_;
};

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* line; // on standard error, after the program's name and ": "
};

inline void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

} // namespace responda::testing
