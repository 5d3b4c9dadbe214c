#pragma once

// What became of a breakeven, one idea for the engine, the screens, the reports and the
// grid alike, and which rates the breakeven's wording names.

#include "core/figure.hpp"

namespace responda {

enum class BreakevenCase {
    Reached,
    PriceNotAboveFulfillment, // "you'll never break even"
    Impossible,               // unpaids, returns and card premium take the paid margin
    BeyondReach,              // at the response cap, which the solver stopped short of
    Failed, // the arithmetic failed: solveOffer throws, a caller that goes on records it
};

// From what the solve found: the price not above the fulfillment cost, a margin eaten
// whole, and the breakeven response.
BreakevenCase breakevenCaseOf(bool priceNotAboveFulfillment, bool impossible,
                              Figure breakevenResponsePct);

// The unpaid and return rates as the breakeven's wordings tell them apart.
enum class RatesInPlay {
    None,
    ReturnsOnly,
    UnpaidsOnly,
    Both,     // both above 0
    Negative, // any other: a rate below 0
};

RatesInPlay ratesInPlay(Figure unpaidRatePct, Figure returnRatePct);

} // namespace responda
