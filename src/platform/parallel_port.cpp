/*
 * Sends a report to a printer device in non-blocking writes and turns device errors and status
 * bits into printer conditions. The status is looked at once before the first byte, and again when
 * a write fails, to find the cause. A device that cannot tell its status is still written to.
 * While the device takes nothing, the loop sleeps briefly, watching for a break and for the
 * deadline.
 */
#include "platform/parallel_port.hpp"

#include "platform/break_signal.hpp"
#include "platform/file_descriptor.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace responda {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int BusyRetryMilliseconds = 20;

[[noreturn]] void raise(PrinterCondition condition) {
    throw PrinterFault(condition);
}

std::optional<int> readStatus(int fd) {
    int status = 0;
    if (::ioctl(fd, LPGETSTATUS, &status) != 0) {
        return std::nullopt; // not a parallel port that tells its status
    }
    return status;
}

// The error comes in by value because reading the status makes another system call, which may
// overwrite errno.
[[noreturn]] void failWrite(int fd, int error) {
    if (const auto condition = conditionFromWriteError(error, readStatus(fd))) {
        raise(*condition);
    }
    throw PlatformError(std::strerror(error));
}

[[noreturn]] void failOpen(int error) {
    if (error == ENOSPC) {
        raise(PrinterCondition::OutOfPaper);
    }
    if (error == EIO || error == ENXIO || error == ENODEV || error == EBUSY) {
        raise(PrinterCondition::NotResponding);
    }
    throw PlatformError(std::strerror(error));
}

} // namespace

// The order decides when several bits show a fault: with paper out and the printer off-line as
// well, the answer is OutOfPaper.
std::optional<PrinterCondition> conditionFromStatus(int status) {
    if ((status & LP_POUTPA) != 0) {
        return PrinterCondition::OutOfPaper;
    }
    if ((status & LP_PSELECD) == 0) {
        return PrinterCondition::NotResponding; // off-line
    }
    if ((status & LP_PERRORP) == 0) {
        return PrinterCondition::DeviceFault; // the error line is active low
    }
    return std::nullopt;
}

std::optional<PrinterCondition> conditionFromWriteError(int error, std::optional<int> status) {
    switch (error) {
    case ENOSPC:
        return PrinterCondition::OutOfPaper;
    case EIO:
        // EIO alone does not tell the cause, so the status may refine it: a low error line gives
        // DeviceFault. A status that shows nothing wrong, or none at all, leaves NotResponding.
        if (status) {
            if (const auto shown = conditionFromStatus(*status)) {
                return shown;
            }
        }
        return PrinterCondition::NotResponding;
    case ENXIO:
    case ENODEV:
        return PrinterCondition::NotResponding;
    }
    return std::nullopt;
}

void printToParallelPort(const std::string& device, std::string_view report,
                         std::chrono::milliseconds writeDeadline) {
    const FileDescriptor port(::open(device.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!port.isOpen()) {
        failOpen(errno);
    }
    const int fd = port.get();
    // Fail on a printer fault instead of retrying for ever.
    [[maybe_unused]] const int aborting = ::ioctl(fd, LPABORT, 1);
    if (const auto status = readStatus(fd)) {
        if (const auto condition = conditionFromStatus(*status)) {
            raise(*condition);
        }
    }
    std::size_t done = 0;
    Clock::time_point lastProgress = Clock::now();
    while (done < report.size()) {
        const ssize_t put = ::write(fd, report.data() + done, report.size() - done);
        if (put > 0) {
            done += static_cast<std::size_t>(put);
            lastProgress = Clock::now();
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR) {
            failWrite(fd, errno);
        }
        // Busy, or taking nothing: wait a little, but not past the deadline.
        throwIfBreakRequested();
        // The deadline runs from the last byte taken, not from the start: with 5 seconds allowed,
        // a printer that takes something every 4 seconds can finish a report of any length.
        if (Clock::now() - lastProgress >= writeDeadline) {
            raise(PrinterCondition::NotResponding);
        }
        ::poll(nullptr, 0, BusyRetryMilliseconds);
    }
}

} // namespace responda
