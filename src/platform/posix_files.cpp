#include "platform/posix_files.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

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
