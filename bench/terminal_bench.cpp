#include "platform/curses_console.hpp"
#include "support/program_harness.hpp"
#include "support/pseudo_terminal.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace responda::testing {
namespace {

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
    PseudoTerminal pty;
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
    PseudoTerminal pty;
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
