#pragma once

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

// The title and main menu; returns the step the choice leads to.
Step showMainMenu(Session& session);

} // namespace responda
