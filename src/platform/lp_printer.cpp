#include "platform/lp_printer.hpp"

#include "console/printer.hpp"
#include "platform/break_signal.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/ignored_signal.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace responda {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ExitPollMilliseconds = 10;

[[noreturn]] void fail(int error) {
    throw PlatformError(std::strerror(error));
}

[[noreturn]] void notResponding() {
    throw PrinterFault(PrinterCondition::NotResponding);
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The started lp: killed and reaped unless it has been seen to end.
class Child {
  public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // True when it ended by the deadline with exit status 0.
    bool succeededBy(Clock::time_point deadline) {
        for (;;) {
            int status = 0;
            const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
            if (ended == pid_) {
                pid_ = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            if (ended < 0 && errno != EINTR) {
                pid_ = -1;
                return false;
            }
            if (Clock::now() >= deadline) {
                return false;
            }
            throwIfBreakRequested();
            ::poll(nullptr, 0, ExitPollMilliseconds);
        }
    }

  private:
    pid_t pid_;
};

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeLp(const char* program, int input, int output) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    // No user text in the arguments; -s prints no job id.
    char name[] = "lp";
    char silent[] = "-s";
    char* const arguments[] = {name, silent, nullptr};
    ::execv(program, arguments);
    ::_exit(127);
}

// False when lp stopped reading (EPIPE) or did not take everything by the deadline.
bool writeWithin(int fd, std::string_view report, Clock::time_point deadline) {
    // A closed pipe is an answer, not the end of the program.
    const IgnoredSignal brokenPipeFails(SIGPIPE);
    std::size_t done = 0;
    while (done < report.size()) {
        throwIfBreakRequested();
        pollfd ready{fd, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, millisecondsUntil(deadline));
        if (polled == 0) {
            return false;
        }
        if (polled < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        const ssize_t put = ::write(fd, report.data() + done, report.size() - done);
        if (put < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace

void printThroughLp(const std::string& program, std::string_view report,
                    std::chrono::milliseconds deadline) {
    const Clock::time_point until = Clock::now() + deadline;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        fail(errno);
    }
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    const FileDescriptor discard(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!discard.isOpen()) {
        fail(errno);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        fail(errno);
    }
    if (pid == 0) {
        becomeLp(program.c_str(), readEnd.get(), discard.get());
    }
    Child lp(pid);
    readEnd.close();
    if (::fcntl(writeEnd.get(), F_SETFL, O_NONBLOCK) != 0) {
        fail(errno);
    }
    const bool taken = writeWithin(writeEnd.get(), report, until);
    writeEnd.close();
    if (!taken || !lp.succeededBy(until)) {
        // Ctrl+C reaches lp too; what it did to lp says nothing about the printer.
        throwIfBreakRequested();
        notResponding();
    }
}

} // namespace responda
