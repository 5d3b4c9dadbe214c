#pragma once

#include "console/files.hpp"
#include "platform/file_lock.hpp"

#include <chrono>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

namespace responda {

// The system calls that lock a file and write its new bytes; a test puts in its own to
// cut a write short, hold it, or see a copy wait for the lock.
struct WriteCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t count) = ::write;
    ssize_t (*pwrite)(int fd, const void* data, std::size_t count, off_t offset) = ::pwrite;
    LockCall flock = ::flock;
};

// Files of the current directory through the operating system. A regular file is
// locked while it is changed, so two copies of the program never undo each other's
// writes, and meanwhile the signals that end the program wait, and act once it is
// whole or put back.
class PosixFileSystem : public FileSystem {
  public:
    // From here on a write past the process's file size limit fails with "File too
    // large" instead of ending the program, for the rest of the run. A write waits up
    // to `lockWait` for another copy's to end before it fails with the file busy.
    explicit PosixFileSystem(WriteCalls calls = {}, std::chrono::milliseconds lockWait = LockWait);
    // Refused when it is not a regular file (a device, FIFO or directory, or a link to
    // one); opened read-only when it may not be written, and then the reason comes
    // with the first write. A file that cannot be created names its folder.
    std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& name) override;
    // Written whole and flushed with fsync; a write or flush that fails is cut back to
    // where this append began, and a report that would pass the file size limit is
    // refused before anything is written, since a file that may only be appended to
    // cannot be cut back. Opening never waits: a FIFO without a reader fails at once.
    // A terminal is refused.
    void appendWhole(const std::string& name, std::string_view text) override;

  private:
    WriteCalls calls_;
    std::chrono::milliseconds lockWait_;
};

// An existing regular file, for reading only: nothing is created or changed. Null when
// there is no such file; any other failure throws PlatformError.
std::unique_ptr<RandomAccessFile> openForReading(const std::string& name);

} // namespace responda
