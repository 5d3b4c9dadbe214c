/*
 * Writes a whole buffer through the write or pwrite call it is handed, going on after short
 * writes, and returns failures as codes. Both writers share one loop, which leaves in `done` how
 * far it got even when it fails. Codes become exceptions only in the two throwing functions, so a
 * caller can repair the file first.
 */
#include "platform/file_writes.hpp"

#include "console/files.hpp"
#include "platform/break_signal.hpp"

#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace responda {

namespace {

// A write that Ctrl+C interrupts (one that waits, to a FIFO) stops, so the break is
// seen; any other interruption is carried on.
template <typename WriteSome>
int writeInPieces(std::span<const std::uint8_t> bytes, std::size_t& done, WriteSome writeSome) {
    done = 0;
    while (done < bytes.size()) {
        if (breakRequested()) {
            return EINTR;
        }
        const ssize_t put = writeSome(bytes.subspan(done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // No progress counts as a full disk; trying again could loop for ever.
        if (put == 0) {
            return ENOSPC;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

} // namespace

void throwSystemError(int error) {
    throw PlatformError(std::strerror(error));
}

// A name without a slash is kept whole: rfind gives npos, and adding 1 wraps it to 0.
void throwFileError(const std::string& name, int error) {
    // The file as the user knows it, without the folders a caller put before it.
    const std::string file = name.substr(name.rfind('/') + 1);
    switch (error) {
    case FileBusy:
        throw PlatformError(file + " is busy: another program is writing it");
    case FileIsATerminal:
        throw PlatformError(file + " is a terminal");
    case NotARegularFile:
        throw PlatformError(file + " is not a regular file");
    default:
        throwSystemError(error);
    }
}

int writeAll(ssize_t (*write)(int, const void*, std::size_t), int fd,
             std::span<const std::uint8_t> bytes, std::size_t& done) {
    return writeInPieces(bytes, done, [&](std::span<const std::uint8_t> rest) {
        return write(fd, rest.data(), rest.size());
    });
}

int writeAllAt(ssize_t (*pwrite)(int, const void*, std::size_t, off_t), int fd,
               std::uint64_t offset, std::span<const std::uint8_t> bytes, std::size_t& done) {
    return writeInPieces(bytes, done, [&](std::span<const std::uint8_t> rest) {
        // What the rest has lost is already written: of 100 bytes for offset 500, 30 done leave
        // 70, so the next piece goes to 530.
        return pwrite(fd, rest.data(), rest.size(),
                      static_cast<off_t>(offset + (bytes.size() - rest.size())));
    });
}

int flushToDisk(int fd) {
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        return errno;
    }
    return 0;
}

// A limit that cannot be read counts as none, and a size equal to the limit still fits.
bool passesSizeLimit(std::uint64_t size) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return false;
    }
    return size > limit.rlim_cur;
}

} // namespace responda
