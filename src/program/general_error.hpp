#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// A calculation failed during an activity: say the figures are illogical, wait for
// a key, and go back to the main menu with the working figures reset.
Step showGeneralError(Session& session);

} // namespace responda
