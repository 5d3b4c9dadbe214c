#pragma once

// Main-menu choice 1: a nominal mailing of 100000 pieces judged from its cost per
// thousand and its price alone; everything else comes from the defaults.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// Asks the cost per thousand and the selling price; leaves to the main menu or to
// prepareFromPrice.
Step quickCheckEntry(Session& session);

} // namespace responda
