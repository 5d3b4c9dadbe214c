#pragma once

// The ad's breakeven: solved unless the price is below the fulfillment cost.

#include "defaults/session.hpp"
#include "engine/computation.hpp"

namespace responda {

// The ad's evaluation: its orders raised to one before the returned orders are taken.
inline constexpr EvaluationOptions spaceAdEvaluation{.kind = OfferKind::SpaceAd};

// Sets the margin and priceBelowFulfillment, then solves when a breakeven can exist; the solver
// itself sets the flag for a price equal to the fulfillment cost.
void solveSpaceAd(Session& session);

// A breakeven of a fraction of an order counts as one order from here on; the rounding
// for display has already been made, so it still shows 0.
void liftBreakevenToOneOrder(MailingAnalysis& m);

} // namespace responda
