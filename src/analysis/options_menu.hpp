#pragma once

// Under every mailing results screen: a response to evaluate, the last calculated
// response (F2), or the options menu that changes one assumption at a time.

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

Step responsePrompt(Session& session);
Step optionsMenu(Session& session);

} // namespace responda
