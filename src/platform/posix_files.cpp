#include "platform/posix_files.hpp"

#include "platform/file_descriptor.hpp"
#include "platform/ignored_signal.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace responda {

namespace {

[[noreturn]] void fail(int error) {
    throw PlatformError(std::strerror(error));
}

class PosixRandomAccessFile : public RandomAccessFile {
  public:
    PosixRandomAccessFile(int fd, bool writable) : fd_(fd), writable_(writable) {}
    ~PosixRandomAccessFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    std::vector<std::uint8_t> readAt(std::uint64_t offset, std::size_t count) override {
        std::vector<std::uint8_t> bytes(count, 0);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got =
                ::pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fail(errno);
            }
            if (got == 0) {
                break; // past the end: the rest stays zero
            }
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        if (!writable_) {
            fail(EACCES);
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                         static_cast<off_t>(offset + done));
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fail(errno);
            }
            done += static_cast<std::size_t>(put);
        }
    }

    void syncToDisk() override {
        // A device or pipe has nothing to flush: it says so with EINVAL or EROFS.
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
            fail(errno);
        }
    }

    void close() override {
        const int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0) {
            fail(errno);
        }
    }

  private:
    int fd_;
    bool writable_;
};

// Writes everything or returns the error that stopped it.
int writeAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (put == 0) {
            return ENOSPC;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

// A device or pipe has nothing to flush and cannot be cut back.
int flush(int fd) {
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        return errno;
    }
    return 0;
}

// Opens the file for appending, creating it when missing; `created` tells whether this
// call made it.
int openForAppend(const std::string& name, bool& created) {
    const int existing = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (existing >= 0 || errno != ENOENT) {
        return existing;
    }
    const int fresh =
        ::open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fresh >= 0 || errno != EEXIST) {
        created = fresh >= 0;
        return fresh;
    }
    // A link to a file not there yet: created through the link, and not ours to remove.
    return ::open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

} // namespace

void PosixFileSystem::appendWhole(const std::string& name, std::string_view text) {
    bool created = false;
    const int fd = openForAppend(name, created);
    if (fd < 0) {
        fail(errno);
    }
    const FileDescriptor file(fd);
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        fail(errno);
    }
    // Growing past the process's file size limit must fail the write, not end the program.
    const IgnoredSignal sizeLimitFails(SIGXFSZ);
    int error = writeAll(fd, text);
    if (error == 0) {
        error = flush(fd);
    }
    if (error != 0) {
        if (created) {
            // A file this append made goes again, so a failure leaves no empty file behind.
            [[maybe_unused]] const int removed = ::unlink(name.c_str());
        } else if (S_ISREG(before.st_mode)) {
            // Best effort: the failure reported is the write's, not the repair's.
            [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
            [[maybe_unused]] const int synced = ::fsync(fd);
        }
        fail(error);
    }
}

std::unique_ptr<RandomAccessFile> openForReading(const std::string& name) {
    // Not blocking: a FIFO would otherwise wait for a writer before it could be refused.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return nullptr;
        }
        fail(errno);
    }
    auto file = std::make_unique<PosixRandomAccessFile>(fd, false);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        fail(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        fail(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        throw PlatformError("Not a regular file");
    }
    return file;
}

std::unique_ptr<RandomAccessFile> PosixFileSystem::openRandomAccess(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) {
        return std::make_unique<PosixRandomAccessFile>(fd, true);
    }
    const int writeError = errno;
    if (writeError == EACCES || writeError == EROFS || writeError == EPERM) {
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            return std::make_unique<PosixRandomAccessFile>(fd, false);
        }
    }
    fail(writeError);
}

} // namespace responda
