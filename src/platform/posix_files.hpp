#pragma once

#include "platform/files.hpp"

namespace responda {

// Files of the current directory through the operating system.
class PosixFileSystem : public FileSystem {
  public:
    std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) override;
};

} // namespace responda
