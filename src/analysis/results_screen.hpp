#pragma once

// The mailing results screen: the offer, what it takes to break even, and the
// profit or loss at the response under evaluation.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// Draws the screen from the top.
Step showResults(Session& session);
// The profit part alone, under whatever is on the screen.
Step showProfitLines(Session& session);

} // namespace responda
