#pragma once

// A follow-up offer mailed to the people the ad brought in, carrying the ad's loss: the
// ad's figures become a Quick Check mailing, which never comes back to the ad.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step followUpMailing(Session& session);

} // namespace responda
