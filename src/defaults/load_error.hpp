#pragma once

#include "session/session.hpp"

#include <span>
#include <string>
#include <string_view>

namespace responda {

// The defaults could not be read, written or normalised: say so, report the
// system's description of the failure and the lines that say more about it, and end
// the program.
void showLoadError(Session& session, std::string_view failure,
                   std::span<const std::string> moreLines = {});

} // namespace responda
