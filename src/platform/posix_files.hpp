#pragma once

#include "platform/files.hpp"

namespace responda {

// Files of the current directory through the operating system.
class PosixFileSystem : public FileSystem {
  public:
    std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) override;
    // Written whole and flushed with fsync; a write or flush that fails is cut back to
    // the file's old length.
    void appendWhole(const std::string& name, std::string_view text) override;
};

// An existing regular file, for reading only: nothing is created or changed. Null when
// there is no such file; any other failure throws PlatformError.
std::unique_ptr<RandomAccessFile> openForReading(const std::string& name);

} // namespace responda
