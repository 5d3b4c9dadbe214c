#include "platform/posix_files.hpp"

#include "platform/break_signal.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/file_writes.hpp"
#include "platform/held_signals.hpp"
#include "platform/posix_random_access_file.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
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
// O_NOCTTY: a terminal opened in its place never becomes the program's own.
int openWithoutWaiting(const std::string& name, int flags) {
    const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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
    created = false;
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

// The report file, open for appending and, when it is a regular file, locked; `status`
// as it stood once the lock was taken.
struct AppendTarget {
    FileDescriptor file;
    struct stat status {};
    bool created = false;

    bool regular() const { return S_ISREG(status.st_mode); }
};

// Whether the name still leads to the open file: a copy that held the lock may have
// removed the file it created, or another program put a new one in its place.
bool stillNamed(const std::string& name, const struct stat& open) {
    struct stat named {};
    return ::stat(name.c_str(), &named) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// Opened (and locked) again while the file found is replaced under it; a name that
// keeps changing is busy.
constexpr int OpeningsTried = 8;

int openLocked(const std::string& name, const WriteCalls& calls, std::chrono::milliseconds lockWait,
               AppendTarget& target) {
    for (int opening = 0; opening < OpeningsTried; ++opening) {
        target.file.reset(openForAppend(name, target.created));
        if (!target.file.isOpen() || ::fstat(target.file.get(), &target.status) != 0) {
            return errno;
        }
        if (::isatty(target.file.get()) != 0) {
            return FileIsATerminal; // the report would be written across the screen
        }
        if (!target.regular()) {
            return 0; // a device or FIFO takes what it takes, and has nothing to undo
        }
        if (const int error = lockWithin(calls.flock, target.file.get(), LOCK_EX, lockWait);
            error != 0) {
            return error;
        }
        if (stillNamed(name, target.status) && ::fstat(target.file.get(), &target.status) == 0) {
            return 0;
        }
    }
    return FileBusy;
}

// The error that stopped the append, or 0. Only bytes this append wrote are cut back;
// a file it made and nobody else wrote to goes again, so a failure leaves no empty
// file behind.
int appendOrCutBack(const std::string& name, const AppendTarget& target, std::string_view text,
                    const WriteCalls& calls) {
    const int fd = target.file.get();
    const auto began = static_cast<std::uint64_t>(target.status.st_size);
    std::size_t written = 0;
    int error = 0;
    if (target.regular() && passesSizeLimit(began + text.size())) {
        error = EFBIG; // refused before anything is written
    } else {
        error = writeAll(calls.write, fd, bytesOf(text), written);
    }
    if (error == 0) {
        error = flushToDisk(fd);
    }
    if (error == 0 || !target.regular()) {
        return error;
    }
    if (target.created && began == 0) {
        // Still locked: a copy waiting for it finds the name gone and makes its own.
        [[maybe_unused]] const int removed = ::unlink(name.c_str());
    } else if (written > 0) {
        // Best effort: the failure reported is the write's, not the repair's.
        [[maybe_unused]] const int cut = ::ftruncate(fd, static_cast<off_t>(began));
        [[maybe_unused]] const int synced = ::fsync(fd);
    }
    return error;
}

// The folder a file of that name lies in, as the user would look for it.
std::string folderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        return slash == 0 ? "/" : name.substr(0, slash);
    }
    std::array<char, PATH_MAX> here{};
    return ::getcwd(here.data(), here.size()) != nullptr ? here.data() : ".";
}

// A file that is missing and could not be made: the reason, and where it was to be.
[[noreturn]] void throwCannotCreate(const std::string& name, int error) {
    const std::string file = name.substr(name.rfind('/') + 1);
    throw PlatformError(std::strerror(error),
                        {file + " cannot be created in the folder", folderOf(name)});
}

} // namespace

PosixFileSystem::PosixFileSystem(WriteCalls calls, std::chrono::milliseconds lockWait)
    : calls_(calls), lockWait_(lockWait) {
    failWritesPastTheSizeLimit();
}

void PosixFileSystem::appendWhole(const std::string& name, std::string_view text) {
    AppendTarget target;
    int error = openLocked(name, calls_, lockWait_, target);
    if (error == 0) {
        // A FIFO may wait for its reader, and nothing of it can be cut back: the
        // signals need not wait, and must not while it waits.
        std::optional<EndingSignalsHeld> held;
        if (target.regular()) {
            held.emplace();
        }
        error = appendOrCutBack(name, target, text, calls_);
        target.file.close(); // and with it the lock
    }
    throwIfBreakRequested();
    if (error != 0) {
        throwFileError(name, error);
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
    auto file = std::make_unique<PosixRandomAccessFile>(name, fd, EACCES, WriteCalls{}, LockWait);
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
    // Not blocking, so that a FIFO is refused rather than waited on.
    constexpr int Flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    // The reason a read-only file may not be written, told when it is written.
    int writeError = 0;
    if (fd < 0) {
        writeError = errno;
        if (writeError != EACCES && writeError != EROFS && writeError != EPERM) {
            throwSystemError(writeError);
        }
        fd = ::open(name.c_str(), O_RDONLY | Flags);
        if (fd < 0 && errno == ENOENT) {
            throwCannotCreate(name, writeError);
        }
        if (fd < 0) {
            throwSystemError(writeError);
        }
    }
    auto file = std::make_unique<PosixRandomAccessFile>(name, fd, writeError, calls_, lockWait_);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throwSystemError(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throwFileError(name, NotARegularFile);
    }
    return file;
}

} // namespace responda
