#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step startProgram(Session& session);
// The start-up after its first step: load the defaults, then the questionnaire on a
// first run, otherwise normalise them and show the main menu.
Step restartStartUp(Session& session);
// The one way back to the main menu: general recovery in force, working figures reset.
Step returnToMainMenu(Session& session);

} // namespace responda
