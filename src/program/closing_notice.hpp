#pragma once

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// The last screen: it stays on the console after the program ends.
Step showClosingNotice(Session& session);

} // namespace responda
