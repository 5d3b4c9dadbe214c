#include "platform/file_lock.hpp"

#include "platform/break_signal.hpp"
#include "platform/file_writes.hpp"

#include <cerrno>
#include <ctime>
#include <sys/file.h>

namespace responda {

namespace {

using Clock = std::chrono::steady_clock;

// How often a taken lock is tried again.
constexpr long RetryNanoseconds = 10'000'000;

bool locksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

} // namespace

int lockWithin(LockCall lock, int fd, int operation, std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        if (lock(fd, operation | LOCK_NB) == 0) {
            return 0;
        }
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            return locksUnsupported(error) ? 0 : error;
        }
        if (breakRequested()) {
            return EINTR;
        }
        if (Clock::now() >= deadline) {
            return FileBusy;
        }
        // Ctrl+C ends the sleep early: the break handler does not restart it.
        const timespec retry{0, RetryNanoseconds};
        ::nanosleep(&retry, nullptr);
    }
}

void unlock(int fd) {
    [[maybe_unused]] const int unlocked = ::flock(fd, LOCK_UN);
}

} // namespace responda
