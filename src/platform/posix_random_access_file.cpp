/*
 * Reads and writes byte ranges of one open file under a lock that other copies of the program also
 * take. A read or write locks, works, unlocks and only then reports, a requested break before an
 * error. The helpers hand errors back as numbers, so the unlock comes before the throw. A write
 * first keeps the bytes it will replace, so that a failed write or flush can be undone.
 */
#include "platform/posix_random_access_file.hpp"

#include "platform/break_signal.hpp"
#include "platform/file_lock.hpp"
#include "platform/file_writes.hpp"
#include "platform/held_signals.hpp"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace responda {

PosixRandomAccessFile::PosixRandomAccessFile(std::string name, int fd, int writeError,
                                             WriteCalls calls, std::chrono::milliseconds lockWait)
    : name_(std::move(name)), fd_(fd), writeError_(writeError), calls_(calls), lockWait_(lockWait) {
}

PosixRandomAccessFile::~PosixRandomAccessFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::vector<std::uint8_t> PosixRandomAccessFile::readAt(std::uint64_t offset, std::size_t count) {
    // Zeros beforehand make a short read harmless: 10 bytes asked at 95 of a 100-byte file come
    // back as 5 read and 5 zeros.
    std::vector<std::uint8_t> bytes(count, 0);
    int error = lockWithin(calls_.flock, fd_, LOCK_SH, lockWait_);
    if (error == 0) {
        error = readInto(offset, bytes);
        unlock(fd_);
    }
    throwIfBreakRequested();
    if (error != 0) {
        throwFileError(name_, error);
    }
    return bytes;
}

int PosixRandomAccessFile::readInto(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
    std::size_t done = 0;
    // One pread may give less than asked, so each round goes on from what is done.
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break; // past the end: the rest stays zero
        }
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

void PosixRandomAccessFile::writeWhole(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    // Throws by itself, so it must come before the lock is taken. Writing 20 bytes at 100 asks
    // about size 120.
    requireWritable(offset + bytes.size());
    int error = lockWithin(calls_.flock, fd_, LOCK_EX, lockWait_);
    if (error == 0) {
        const EndingSignalsHeld held;
        error = writeOrPutBack(offset, bytes);
        unlock(fd_);
    }
    throwIfBreakRequested();
    if (error != 0) {
        throwFileError(name_, error);
    }
}

// A write past the size limit would stop part-way; it is refused before it begins.
void PosixRandomAccessFile::requireWritable(std::uint64_t size) const {
    if (writeError_ != 0) {
        throwSystemError(writeError_);
    }
    if (passesSizeLimit(size)) {
        throwSystemError(EFBIG);
    }
}

int PosixRandomAccessFile::writeOrPutBack(std::uint64_t offset,
                                          std::span<const std::uint8_t> bytes) {
    struct stat before {};
    if (::fstat(fd_, &before) != 0) {
        return errno;
    }
    // Read through readInto, not readAt, whose shared lock and unlock on this descriptor would
    // give up the exclusive lock held here.
    std::vector<std::uint8_t> oldBytes(bytes.size(), 0);
    if (const int error = readInto(offset, oldBytes); error != 0) {
        return error;
    }
    std::size_t written = 0;
    int error = writeAllAt(calls_.pwrite, fd_, offset, bytes, written);
    if (error == 0) {
        error = flushToDisk(fd_);
    }
    if (error != 0 && S_ISREG(before.st_mode)) {
        // After a failed flush `written` covers everything, so all of it is put back.
        putBack(offset, std::span(oldBytes).first(written),
                static_cast<std::uint64_t>(before.st_size));
    }
    return error;
}

// Best effort: the failure told is the write's, not the repair's. Only bytes that were
// written are written back, and only those the file held: they lie below the old end,
// which a size limit let the file reach.
void PosixRandomAccessFile::putBack(std::uint64_t offset, std::span<const std::uint8_t> oldBytes,
                                    std::uint64_t oldSize) {
    // With 20 bytes written at 90 of a 100-byte file, 10 are restored and the file is cut to 100.
    // From the old end on, 0 avoids an unsigned wrap.
    const std::uint64_t held = oldSize > offset ? oldSize - offset : 0;
    const auto kept =
        oldBytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(held, oldBytes.size())));
    std::size_t restored = 0;
    [[maybe_unused]] const int rewritten = writeAllAt(::pwrite, fd_, offset, kept, restored);
    if (offset + oldBytes.size() > oldSize) {
        [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(oldSize));
    }
    [[maybe_unused]] const int flushed = flushToDisk(fd_);
}

void PosixRandomAccessFile::close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor never closes the number again, even when this
    // throws.
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) {
        throwSystemError(errno);
    }
}

} // namespace responda
