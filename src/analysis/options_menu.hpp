#pragma once

// Under every mailing results screen: a response to evaluate, the last calculated
// response (F2), or the options menu that changes one assumption at a time.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step responsePrompt(Session& session);
Step optionsMenu(Session& session);

} // namespace responda
