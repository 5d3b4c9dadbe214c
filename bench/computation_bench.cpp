#include "engine/computation.hpp"
#include "program/program_loop.hpp"
#include "support/program_harness.hpp"

#include <benchmark/benchmark.h>

namespace responda::testing {
namespace {

// A Quick Check of 100000 pieces at 450 per thousand and a price of 50, run up to its
// response prompt.
void enterQuickCheck(ProgramHarness& h) {
    h.keys.line("1").line("450").line("50");
    h.run();
}

// One options-menu change: the solve, the evaluation and the results drawn into the
// screen model, up to the response prompt.
void recalculateToResults(benchmark::State& state) {
    ProgramHarness h;
    enterQuickCheck(h);
    const StepTable& steps = programSteps();
    for (auto _ : state) {
        Step step = Step::Recalculate;
        while (step != Step::ResponsePrompt) {
            step = steps[static_cast<std::size_t>(step)](h.session);
        }
        benchmark::DoNotOptimize(h.screen.cell(1, 1));
    }
}
BENCHMARK(recalculateToResults);

// Options menu 15: the search for a cost per customer of 20 dollars from the breakeven
// response.
void targetSearch(benchmark::State& state) {
    ProgramHarness h;
    enterQuickCheck(h);
    OfferEntry& entry = h.session.entry;
    AnalysisResults& results = h.session.results;
    for (auto _ : state) {
        entry.targetCostPerCustomer = 20;
        results.responsePct = results.breakeven.responsePct;
        keepComputed(results, [&] { return searchedTargetResponse(entry, results); });
        benchmark::DoNotOptimize(results.responsePct);
    }
}
BENCHMARK(targetSearch);

} // namespace
} // namespace responda::testing
