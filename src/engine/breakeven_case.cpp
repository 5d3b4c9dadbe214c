/*
 * Sorts a breakeven, and the pair of rates behind it, into the cases that the wordings tell apart.
 */
#include "engine/breakeven_case.hpp"

#include "engine/solver.hpp"

namespace responda {

BreakevenCase breakevenCaseOf(bool priceNotAboveFulfillment, bool impossible,
                              Figure breakevenResponsePct) {
    // The order of the tests decides when several hold: a price not above the fulfillment cost
    // wins over an eaten margin, and both win over the response cap.
    if (priceNotAboveFulfillment) {
        return BreakevenCase::PriceNotAboveFulfillment;
    }
    if (impossible) {
        return BreakevenCase::Impossible;
    }
    return breakevenResponsePct >= ResponseCap ? BreakevenCase::BeyondReach
                                               : BreakevenCase::Reached;
}

RatesInPlay ratesInPlay(Figure unpaidRatePct, Figure returnRatePct) {
    const bool noUnpaids = unpaidRatePct == 0;
    const bool noReturns = returnRatePct == 0;
    if (noUnpaids && noReturns) {
        return RatesInPlay::None;
    }
    if (noUnpaids && returnRatePct > 0) {
        return RatesInPlay::ReturnsOnly;
    }
    if (unpaidRatePct > 0 && noReturns) {
        return RatesInPlay::UnpaidsOnly;
    }
    // Rates of 5 and -1 end up as Negative.
    return unpaidRatePct > 0 && returnRatePct > 0 ? RatesInPlay::Both : RatesInPlay::Negative;
}

} // namespace responda
