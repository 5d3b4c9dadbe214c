#pragma once

// What a test mailing says: its response and interval, the chance that the rollout
// beats the breakeven and, for a rollout of a given size, its profit and risk.

#include "testread/test_offer.hpp"
#include "testread/test_request.hpp"
#include "testread/test_statistics.hpp"

namespace responda {

struct RolloutFigures {
    std::uint64_t pieces = 0;
    Figure mediaCost;
    // The rollout's response in percent: the posterior's mean and the two quantiles at
    // the confidence, each with the fall-off.
    double expectedResponsePct = 0.0, lowResponsePct = 0.0, highResponsePct = 0.0;
    Figure expectedProfit, profitLow, profitHigh;
    double probabilityOfLoss = 0.0;
};

struct ReadFigures {
    double observedPct = 0.0;
    Interval intervalPct;
    double probabilityAboveBreakeven = 0.0;
    std::optional<RolloutFigures> rollout;
};

// Throws CalculationFailure when the engine's arithmetic fails.
ReadFigures readTest(const ReadRequest& request, const TestOffer& offer);

} // namespace responda
