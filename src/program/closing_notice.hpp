#pragma once

#include "defaults/session.hpp"
#include "model/step.hpp"

namespace responda {

// The last screen: it stays on the console after the program ends.
Step showClosingNotice(Session& session);

} // namespace responda
