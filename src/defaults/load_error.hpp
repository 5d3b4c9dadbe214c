#pragma once

#include "session/session.hpp"

#include <string_view>

namespace responda {

// The defaults could not be read, written or normalised: say so, report the
// system's description of the failure, and end the program.
void showLoadError(Session& session, std::string_view failure);

} // namespace responda
