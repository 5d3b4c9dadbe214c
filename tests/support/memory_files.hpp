#pragma once

// Files held in memory, with a read-only switch per file and failure injection.

#include "platform/files.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace responda::testing {

class MemoryFileSystem : public FileSystem {
  public:
    std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) override;

    std::map<std::string, std::vector<std::uint8_t>> contents;
    std::set<std::string> readOnly;
    std::set<std::string> unopenable; // opening these fails outright
    // What was done to the files, in order: "write RSP.INI 0 88", "sync RSP.INI",
    // "close RSP.INI".
    std::vector<std::string> activity;
};

} // namespace responda::testing
