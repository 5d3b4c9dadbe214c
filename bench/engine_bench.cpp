#include "engine/offer.hpp"

#include <benchmark/benchmark.h>

namespace responda {
namespace {

// The built-in averages as normalised: shares as fractions.
BusinessDefaults builtInDefaults() {
    BusinessDefaults d;
    d.fulfillmentShareOfPrice = 0.24f;
    d.returnPct = 11;
    d.returnCostPerOrder = 5;
    d.unpaidPct = 2.5f;
    d.collectCostPerUnpaid = 2.6f;
    d.cardSalesShare = 0.55f;
    d.cardPremiumShare = 0.04f;
    return d;
}

// A Quick Check of 100000 pieces at 450 per thousand and a price of 50: the solve alone.
void solveOfferAlone(benchmark::State& state) {
    const Offer offer = quickCheckOffer(builtInDefaults(), 450, 50);
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveOffer(offer));
    }
}
BENCHMARK(solveOfferAlone);

// The same offer evaluated at a typed response of 2 percent.
void evaluateOfferAlone(benchmark::State& state) {
    const Offer offer = quickCheckOffer(builtInDefaults(), 450, 50);
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateOffer(offer, 2.0f));
    }
}
BENCHMARK(evaluateOfferAlone);

} // namespace
} // namespace responda
