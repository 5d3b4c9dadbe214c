#include "program/main_menu.hpp"
#include "support/program_harness.hpp"

#include <benchmark/benchmark.h>

namespace responda::testing {
namespace {

// From the program's entry to the drawn main menu: the script ends at its prompt.
void startUpToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        ProgramHarness h;
        const bool ended = h.run();
        benchmark::DoNotOptimize(ended);
        benchmark::DoNotOptimize(h.screen.cell(21, 1));
    }
}
BENCHMARK(startUpToMainMenu);

// One full draw of the title and menu, with an answer that asks for it again.
void mainMenuRedraw(benchmark::State& state) {
    ProgramHarness h;
    for (auto _ : state) {
        h.keys.line("8");
        const Step next = showMainMenu(h.session);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(mainMenuRedraw);

} // namespace
} // namespace responda::testing
