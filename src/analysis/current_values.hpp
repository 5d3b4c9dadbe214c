#pragma once

// Options menu 9: the card figures, the collection and return costs in use and four
// of the defaults, on a page of their own.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step showCurrentValues(Session& session);

} // namespace responda
