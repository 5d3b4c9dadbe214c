/*
 * Sleeps for the asked duration, going back to sleep for the time left when a signal that is not a
 * break interrupts it.
 */
#include "platform/sleep_pause.hpp"

#include "platform/break_signal.hpp"

#include <cerrno>
#include <ctime>

namespace responda {

void SleepPause::pause(std::chrono::milliseconds duration) {
    // 1500 ms becomes 1 s and 500000000 ns; the nanosecond part must stay below one second.
    timespec left{static_cast<time_t>(duration.count() / 1000),
                  static_cast<long>((duration.count() % 1000) * 1000000)};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        throwIfBreakRequested();
    }
    // Catches a break that came without cutting a sleep short.
    throwIfBreakRequested();
}

} // namespace responda
