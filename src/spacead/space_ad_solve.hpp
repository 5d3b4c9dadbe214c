#pragma once

// The ad's breakeven: solved unless the price is below the fulfillment cost.

#include "session/session.hpp"

namespace responda {

// Sets the margin, the cost of an unpaid order and priceBelowFulfillment, then, when a
// breakeven can exist, takes in the default card figures and solves under the general
// error recovery.
void solveSpaceAd(Session& session);

} // namespace responda
