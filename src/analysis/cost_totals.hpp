#pragma once

// Options menu 10: under the profit lines, the make-up of the total costs and the
// share of marketing costs in sales.

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

Step showCostTotals(Session& session);

} // namespace responda
