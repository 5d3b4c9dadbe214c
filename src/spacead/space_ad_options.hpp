#pragma once

// The space ad's what-ifs: one figure changed, then the breakeven and the results at
// once; or reorders, a follow-up mailing, a report, the main menu.

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

Step spaceAdOptionsMenu(Session& session);
// After a change: solved again, then evaluated at the orders last entered, or at the
// new breakeven when none were.
Step recomputeSpaceAd(Session& session);

} // namespace responda
