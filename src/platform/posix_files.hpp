#pragma once

#include "console/files.hpp"

#include <sys/types.h>
#include <unistd.h>

namespace responda {

// The system calls that write the new bytes of a file; a test puts in its own to cut
// a write short.
struct WriteCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t count) = ::write;
    ssize_t (*pwrite)(int fd, const void* data, std::size_t count, off_t offset) = ::pwrite;
};

// Files of the current directory through the operating system. While the file is
// changed the signals that end the program wait, and act once it is whole or put back.
class PosixFileSystem : public FileSystem {
  public:
    // From here on a write past the process's file size limit fails with "File too
    // large" instead of ending the program, for the rest of the run.
    explicit PosixFileSystem(WriteCalls calls = {});
    std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) override;
    // Written whole and flushed with fsync; a write or flush that fails is cut back to
    // the file's old length. A report that would pass the file size limit is refused
    // before anything is written, since a file that may only be appended to cannot be
    // cut back. Opening never waits: a FIFO without a reader fails at once.
    void appendWhole(const std::string& name, std::string_view text) override;

  private:
    WriteCalls calls_;
};

// An existing regular file, for reading only: nothing is created or changed. Null when
// there is no such file; any other failure throws PlatformError.
std::unique_ptr<RandomAccessFile> openForReading(const std::string& name);

} // namespace responda
