#pragma once

#include "shell/session.hpp"
#include "shell/step.hpp"

namespace responda {

// The answer conventions and the terms the program uses; any answer goes back.
Step showHelp(Session& session);

} // namespace responda
