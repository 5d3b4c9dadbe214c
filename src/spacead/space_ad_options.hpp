#pragma once

// The space ad's what-ifs: one figure changed, then the breakeven and the results at
// once; or reorders, a follow-up mailing, a report, the main menu.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step spaceAdOptionsMenu(Session& session);
// After a change: solved again, then evaluated at the orders last entered, or at the
// new breakeven when none were.
Step recomputeSpaceAd(Session& session);

} // namespace responda
