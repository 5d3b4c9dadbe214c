#pragma once

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

// The answer conventions and the terms the program uses; any answer goes back.
Step showHelp(Session& session);

} // namespace responda
