#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// The answer conventions and the terms the program uses; any answer goes back.
Step showHelp(Session& session);

} // namespace responda
