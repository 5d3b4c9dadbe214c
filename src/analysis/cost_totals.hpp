#pragma once

// Options menu 10: under the profit lines, the make-up of the total costs and the
// share of marketing costs in sales.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step showCostTotals(Session& session);

} // namespace responda
