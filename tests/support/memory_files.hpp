#pragma once

// Files held in memory, with a read-only switch per file and failure injection.

#include "console/files.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace responda::testing {

class MemoryFileSystem : public FileSystem {
  public:
    std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) override;
    void appendWhole(const std::string& name, std::string_view text) override;

    std::string text(const std::string& name) const;

    std::map<std::string, std::vector<std::uint8_t>> contents;
    std::set<std::string> readOnly;
    std::string readOnlyReason = "Permission denied"; // why a read-only file may not be written
    std::set<std::string> unopenable;                 // opening these fails outright
    // What was done to the files, in order: "write RSP.INI 0 88", "close RSP.INI".
    std::vector<std::string> activity;
    // Appending to these fails with the description given, leaving them as they were.
    std::map<std::string, std::string> appendFailures;
    int appends = 0; // appends that reached a file
};

} // namespace responda::testing
