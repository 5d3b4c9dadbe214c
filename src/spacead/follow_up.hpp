#pragma once

// A follow-up offer mailed to the people the ad brought in, carrying the ad's loss: the
// ad's figures become a Quick Check mailing, which never comes back to the ad.

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

Step followUpMailing(Session& session);

} // namespace responda
