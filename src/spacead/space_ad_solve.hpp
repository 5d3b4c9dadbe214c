#pragma once

// The ad's breakeven: solved unless the price is below the fulfillment cost.

#include "session/session.hpp"

namespace responda {

// Sets the margin, the cost of an unpaid order and priceBelowFulfillment, then, when a
// breakeven can exist, takes in the default card figures and solves under the general
// error recovery.
void solveSpaceAd(Session& session);

// The breakeven orders as the ad's screens show them, with the fraction the rounding
// looked at.
void keepBreakevenOrdersShown(SpaceAdFigures& ad, Figure breakevenOrders);

// A breakeven of a fraction of an order is counted as one order from here on.
void countBreakevenOrders(AnalysisResults& results);

} // namespace responda
