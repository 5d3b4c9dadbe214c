#pragma once

// Main-menu choice 4: several mailings of one offer added up, then run through the
// profit/loss analysis as one large mailing.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// The basis screen, the mailings with their running totals and the closing question;
// leaves to the main menu or, with the totals handed over, to the computation.
Step multipleMailingEntry(Session& session);

} // namespace responda
