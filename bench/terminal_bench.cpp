#include "platform/curses_console.hpp"
#include "support/program_harness.hpp"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace responda::testing {
namespace {

// An 80x25 pseudo-terminal; its far end counts what the console sends.
class PtyByteCounter {
  public:
    PtyByteCounter() {
        winsize size{};
        size.ws_row = ScreenModel::Rows;
        size.ws_col = ScreenModel::Columns;
        int slave = -1;
        if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        display_ = fdopen(slave, "w");
        keyboard_ = fdopen(dup(slave), "r");
    }
    ~PtyByteCounter() {
        std::fclose(display_);
        std::fclose(keyboard_);
        close(master_);
    }
    PtyByteCounter(const PtyByteCounter&) = delete;
    PtyByteCounter& operator=(const PtyByteCounter&) = delete;

    TerminalDevice device() const { return {"xterm-256color", display_, keyboard_}; }

    // The bytes sent since the last call. One screen is far below what the
    // pseudo-terminal holds unread, so nothing waits on this.
    std::size_t take() {
        std::size_t total = 0;
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(master_, buffer, sizeof buffer);
            if (got > 0) {
                total += static_cast<std::size_t>(got);
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else {
                return total;
            }
        }
    }

  private:
    int master_ = -1;
    std::FILE* display_ = nullptr;
    std::FILE* keyboard_ = nullptr;
};

// The results of a Quick Check (100000 pieces at 450 per thousand, price 50) at a
// typed response.
ScreenModel resultsAt(const std::string& responsePct) {
    ProgramHarness h;
    h.keys.line("1").line("450").line("50").line(responsePct);
    h.run();
    return h.screen;
}

// Typing 2.5 under the results at 2 percent: the results are drawn again with the
// figures of the new response, and only the cells that changed reach the terminal.
void resultsRedrawAfterOneChange(benchmark::State& state) {
    const ScreenModel before = resultsAt("2");
    const ScreenModel after = resultsAt("2.5");
    PtyByteCounter pty;
    CursesConsole console(pty.device());
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        console.show(before);
        pty.take();
        state.ResumeTiming();
        console.show(after);
        bytes = pty.take();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(resultsRedrawAfterOneChange);

// The same results sent whole, as after a resize.
void resultsFullRepaint(benchmark::State& state) {
    const ScreenModel after = resultsAt("2.5");
    PtyByteCounter pty;
    CursesConsole console(pty.device());
    std::size_t bytes = 0;
    for (auto _ : state) {
        console.repaint(after);
        bytes = pty.take();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(resultsFullRepaint);

} // namespace
} // namespace responda::testing
