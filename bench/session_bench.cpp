#include "support/program_harness.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace responda::testing {
namespace {

// Ten answers of a marketer trying figures under a Quick Check's results: two
// responses, then a new price and back, each through the options menu.
constexpr std::array<std::string_view, 10> whatIfRound = {"1.5", "2.5", "",  "2",  "55",
                                                          "N",   "",    "2", "50", "N"};
constexpr int SessionSteps = 1000;

// A Quick Check entered, then 1,000 answered prompts of what-if, through the scripted
// console from the first key to the last.
void whatIfSession(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ProgramHarness h;
        h.keys.line("1").line("450").line("50");
        for (int step = 0; step < SessionSteps; ++step) {
            h.keys.line(whatIfRound[static_cast<std::size_t>(step) % whatIfRound.size()]);
        }
        state.ResumeTiming();
        h.run();
        benchmark::DoNotOptimize(h.screen.cell(1, 1));
        if (h.keys.pending() != 0) {
            state.SkipWithError("the session stopped before its last answer");
        }
    }
}
BENCHMARK(whatIfSession)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace responda::testing
