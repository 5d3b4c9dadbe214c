#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// The title and main menu; returns the step the choice leads to.
Step showMainMenu(Session& session);

} // namespace responda
