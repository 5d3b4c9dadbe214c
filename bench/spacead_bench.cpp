#include "program/program_loop.hpp"
#include "support/program_harness.hpp"

#include <benchmark/benchmark.h>

namespace responda::testing {
namespace {

// A space ad of 1250 on a price of 50, 100 orders entered, run up to its orders
// question.
void enterSpaceAd(ProgramHarness& h) {
    h.keys.line("3").line("1250").line("50").line("100");
    h.run();
}

// One recomputation after an option: the solve, the evaluation at the orders entered
// and the results drawn into the screen model, up to the orders question.
void recomputeSpaceAdToResults(benchmark::State& state) {
    ProgramHarness h;
    enterSpaceAd(h);
    const StepTable& steps = programSteps();
    for (auto _ : state) {
        Step step = Step::RecomputeSpaceAd;
        while (step != Step::AskOrdersReceived) {
            step = steps[static_cast<std::size_t>(step)](h.session);
        }
        benchmark::DoNotOptimize(h.screen.cell(1, 1));
    }
}
BENCHMARK(recomputeSpaceAdToResults);

} // namespace
} // namespace responda::testing
