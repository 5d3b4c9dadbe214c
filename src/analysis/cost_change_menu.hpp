#pragma once

// Options menu 8: the collection cost of an unpaid order or the cost of a return.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step changeUnpaidOrReturnCost(Session& session);

} // namespace responda
