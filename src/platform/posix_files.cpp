#include "platform/posix_files.hpp"

#include "platform/break_signal.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/file_writes.hpp"
#include "platform/held_signals.hpp"
#include "platform/posix_random_access_file.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace responda {

namespace {

void onFileSizeLimit(int) {}

// Caught rather than ignored: an ignored signal would stay ignored in the programs
// the run starts (lp), a caught one goes back to its default action there.
void failWritesPastTheSizeLimit() {
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

// Without O_NONBLOCK a FIFO would wait for a reader for ever; the flag is cleared
// again once the file is open, so that writes to a FIFO that has one wait for it.
int openWithoutWaiting(const std::string& name, int flags) {
    const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return fd;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Opens the file for appending, creating it when missing; `created` tells whether this
// call made it.
int openForAppend(const std::string& name, bool& created) {
    const int existing = openWithoutWaiting(name, O_WRONLY | O_APPEND);
    if (existing >= 0 || errno != ENOENT) {
        return existing;
    }
    const int fresh = openWithoutWaiting(name, O_WRONLY | O_APPEND | O_CREAT | O_EXCL);
    if (fresh >= 0 || errno != EEXIST) {
        created = fresh >= 0;
        return fresh;
    }
    // A link to a file not there yet: created through the link, and not ours to remove.
    return openWithoutWaiting(name, O_WRONLY | O_APPEND | O_CREAT);
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The error that stopped the append, or 0. Only a regular file can be cut back; a
// device or FIFO takes what it takes.
int appendOrCutBack(const std::string& name, int fd, const struct stat& before, bool created,
                    std::string_view text, const WriteCalls& calls) {
    const bool regular = S_ISREG(before.st_mode);
    int error = 0;
    if (regular && passesSizeLimit(static_cast<std::uint64_t>(before.st_size) + text.size())) {
        error = EFBIG;
    } else {
        error = writeAll(calls.write, fd, bytesOf(text));
    }
    if (error == 0) {
        error = flushToDisk(fd);
    }
    if (error != 0 && created) {
        // A file this append made goes again, so a failure leaves no empty file behind.
        [[maybe_unused]] const int removed = ::unlink(name.c_str());
    } else if (error != 0 && regular) {
        // Best effort: the failure reported is the write's, not the repair's.
        [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        [[maybe_unused]] const int synced = ::fsync(fd);
    }
    return error;
}

} // namespace

PosixFileSystem::PosixFileSystem(WriteCalls calls) : calls_(calls) {
    failWritesPastTheSizeLimit();
}

void PosixFileSystem::appendWhole(const std::string& name, std::string_view text) {
    std::optional<EndingSignalsHeld> held(std::in_place);
    bool created = false;
    const FileDescriptor file(openForAppend(name, created));
    int error = file.isOpen() ? 0 : errno;
    struct stat before {};
    if (error == 0 && ::fstat(file.get(), &before) != 0) {
        error = errno;
    }
    if (error == 0) {
        if (!S_ISREG(before.st_mode)) {
            // A FIFO may wait for its reader, and nothing of it can be cut back: the
            // signals need not wait, and must not while it waits.
            held.reset();
        }
        error = appendOrCutBack(name, file.get(), before, created, text, calls_);
    }
    held.reset();
    throwIfBreakRequested();
    if (error != 0) {
        throwSystemError(error);
    }
}

std::unique_ptr<RandomAccessFile> openForReading(const std::string& name) {
    // Not blocking: a FIFO would otherwise wait for a writer before it could be refused.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return nullptr;
        }
        throwSystemError(errno);
    }
    auto file = std::make_unique<PosixRandomAccessFile>(fd, false, WriteCalls{});
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throwSystemError(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        throwSystemError(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        throw PlatformError("Not a regular file");
    }
    return file;
}

std::unique_ptr<RandomAccessFile> PosixFileSystem::openRandomAccess(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) {
        return std::make_unique<PosixRandomAccessFile>(fd, true, calls_);
    }
    const int writeError = errno;
    if (writeError == EACCES || writeError == EROFS || writeError == EPERM) {
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            return std::make_unique<PosixRandomAccessFile>(fd, false, calls_);
        }
    }
    throwSystemError(writeError);
}

} // namespace responda
