#pragma once

// Whether the program has an interactive terminal it can draw on, found out before
// anything is drawn or any file is opened.

#include <optional>
#include <string>

namespace responda {

// Why the full-screen display cannot start here (standard input or output not a
// terminal, TERM unset or naming a terminal the system does not know), or nothing
// when it can.
std::optional<std::string> whyNoTerminal();

} // namespace responda
