#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// Explains the defaults, then takes the user's own values or the built-in averages,
// saves them and has the start-up load them again. There is no way out without saving.
Step runDefaultsQuestionnaire(Session& session);

} // namespace responda
