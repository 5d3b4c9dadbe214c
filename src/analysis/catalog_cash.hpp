#pragma once

// Main-menu choice 2: a mailing whose orders and dollars are in. The rates, the paid
// orders, the average order and the actual response are worked out from the answers.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// Asks the six questions on the orders-received-and-paid basis, works out the
// figures and leaves to recalculate, or to the main menu.
Step catalogCashEntry(Session& session);

} // namespace responda
