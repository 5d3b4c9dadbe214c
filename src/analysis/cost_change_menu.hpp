#pragma once

// Options menu 8: the collection cost of an unpaid order or the cost of a return.

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

Step changeUnpaidOrReturnCost(Session& session);

} // namespace responda
