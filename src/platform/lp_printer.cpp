#include "platform/lp_printer.hpp"

#include "console/printer.hpp"
#include "platform/adopted_children.hpp"
#include "platform/break_signal.hpp"
#include "platform/child_group.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/held_signals.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace responda {

namespace {

using Clock = std::chrono::steady_clock;
// How often lp's end is looked for while it neither reads nor writes.
constexpr int PollSliceMilliseconds = 10;
// Only the first line of lp's error output is shown; no line is longer than this.
constexpr std::size_t ErrorLineKept = 4096;

[[noreturn]] void fail(int error) {
    throw PlatformError(std::strerror(error));
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, PollSliceMilliseconds));
}

struct Pipe {
    FileDescriptor readEnd;
    FileDescriptor writeEnd;
};

Pipe openPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        fail(errno);
    }
    return Pipe{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

void makeNonBlocking(int fd) {
    if (::fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
        fail(errno);
    }
}

// Only async-signal-safe calls between fork and exec. A session of its own leaves lp
// without a controlling terminal (its writes to /dev/tty fail) and makes it the leader
// of a group that can be ended whole.
[[noreturn]] void becomeLp(const char* program, int input, int output, int errors) {
    ::setsid();
    // The program ignores broken pipes for itself alone; lp gets the usual action.
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    ::sigaction(SIGPIPE, &usual, nullptr);
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    // No user text in the arguments; -s prints no job id.
    char name[] = "lp";
    char silent[] = "-s";
    char* const arguments[] = {name, silent, nullptr};
    ::execv(program, arguments);
    ::_exit(127);
}

// The started lp and its process group: when this goes, whatever is left of the group
// is killed and lp is reaped, so nothing of it outlives the report.
class LpGroup {
  public:
    explicit LpGroup(pid_t leader) : leader_(leader) {}
    ~LpGroup() {
        end();
        forgetChildGroup();
        int status = 0;
        while (::waitpid(leader_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    LpGroup(const LpGroup&) = delete;
    LpGroup& operator=(const LpGroup&) = delete;

    // Whether lp has ended. It stays unreaped, so its group keeps its number until the
    // group has been killed.
    bool hasEnded() {
        if (ended_) {
            return true;
        }
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(leader_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
            ended_ = errno != EINTR;
            return ended_;
        }
        if (info.si_pid == 0) {
            return false;
        }
        ended_ = true;
        succeeded_ = info.si_code == CLD_EXITED && info.si_status == 0;
        return true;
    }
    // True when it ended with exit status 0.
    bool succeeded() const { return succeeded_; }
    // lp and anything it left running.
    void end() const { endChildGroup(); }

  private:
    pid_t leader_;
    bool ended_ = false;
    bool succeeded_ = false;
};

// The first line of lp's error output. Everything after it is read and dropped, so lp
// never stops on a full pipe.
class FirstErrorLine {
  public:
    explicit FirstErrorLine(int fd) : fd_(fd) {}

    // -1 once the output has ended: there is nothing more to wait for.
    int pollable() const { return open_ ? fd_ : -1; }

    // Takes what is waiting, without blocking.
    void drain() {
        std::array<char, 4096> buffer{};
        while (open_) {
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                open_ = got < 0 && errno == EAGAIN;
                return;
            }
            keep(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
    }

    std::string line() const { return line_; }

  private:
    void keep(std::string_view bytes) {
        if (complete_) {
            return;
        }
        const std::size_t end = bytes.find('\n');
        complete_ = end != std::string_view::npos;
        line_.append(bytes.substr(0, std::min(end, ErrorLineKept - line_.size())));
        complete_ = complete_ || line_.size() == ErrorLineKept;
    }

    int fd_;
    bool open_ = true;
    bool complete_ = false;
    std::string line_;
};

// Hands lp the report, as much as it takes, and closes its input once all is written.
class ReportFeed {
  public:
    ReportFeed(FileDescriptor& writeEnd, std::string_view report)
        : writeEnd_(writeEnd), left_(report) {
        closeWhenDone();
    }

    int pollable() const { return writeEnd_.get(); }

    void writeSome() {
        const ssize_t put = ::write(writeEnd_.get(), left_.data(), left_.size());
        if (put >= 0) {
            left_.remove_prefix(static_cast<std::size_t>(put));
            closeWhenDone();
        } else if (errno != EAGAIN && errno != EINTR) {
            writeEnd_.close(); // the rest can never be given
        }
    }

    bool allWritten() const { return left_.empty(); }

  private:
    void closeWhenDone() {
        if (left_.empty()) {
            writeEnd_.close(); // lp sees the end of the report
        }
    }

    FileDescriptor& writeEnd_;
    std::string_view left_;
};

// Until lp has ended (true) or the deadline has passed (false).
bool runUntilEnded(LpGroup& lp, ReportFeed& feed, FirstErrorLine& errors,
                   Clock::time_point deadline) {
    for (;;) {
        if (lp.hasEnded()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        throwIfBreakRequested();
        pollfd ready[] = {{errors.pollable(), POLLIN, 0}, {feed.pollable(), POLLOUT, 0}};
        if (::poll(ready, 2, millisecondsUntil(deadline)) <= 0) {
            continue;
        }
        errors.drain();
        if ((ready[1].revents & (POLLOUT | POLLERR)) != 0) {
            feed.writeSome();
        }
    }
}

// Bytes of the report left in the pipe: lp ended without reading them.
bool leftUnread(int readEnd) {
    int waiting = 0;
    return ::ioctl(readEnd, FIONREAD, &waiting) != 0 || waiting > 0;
}

} // namespace

void printThroughLp(const std::string& program, std::string_view report,
                    std::chrono::milliseconds deadline) {
    const Clock::time_point until = Clock::now() + deadline;
    Pipe input = openPipe();
    Pipe errorOutput = openPipe();
    const FileDescriptor discard(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!discard.isOpen()) {
        fail(errno);
    }
    // Gone last, once lp and its group are: whatever left the group goes too.
    const AdoptedChildren leftBehind;
    pid_t pid = 0;
    {
        // None ends the program with an lp it does not know of.
        const EndingSignalsHeld held;
        pid = ::fork();
        if (pid == 0) {
            held.release();
            becomeLp(program.c_str(), input.readEnd.get(), discard.get(),
                     errorOutput.writeEnd.get());
        }
        if (pid < 0) {
            fail(errno);
        }
        rememberChildGroup(pid);
    }
    LpGroup lp(pid);
    // The read end stays open here, so what lp leaves unread can be counted.
    errorOutput.writeEnd.close();
    makeNonBlocking(input.writeEnd.get());
    makeNonBlocking(errorOutput.readEnd.get());
    ReportFeed feed(input.writeEnd, report);
    FirstErrorLine errors(errorOutput.readEnd.get());

    const bool ended = runUntilEnded(lp, feed, errors, until);
    lp.end();
    // What it wrote before it ended; anything left running has just been killed.
    errors.drain();
    throwIfBreakRequested();
    if (!ended || !lp.succeeded() || !feed.allWritten() || leftUnread(input.readEnd.get())) {
        throw PrinterFault(PrinterCondition::NotResponding, errors.line());
    }
}

} // namespace responda
