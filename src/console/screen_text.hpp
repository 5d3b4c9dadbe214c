#pragma once

// The screen model as plain text, for what stays readable after the program ends.

#include "console/screen_model.hpp"

#include <string>

namespace responda {

// A character as a terminal may show it: one that cannot be shown becomes "?".
wchar_t displayable(wchar_t ch);

// One line per row (in the locale's encoding) with its trailing blanks trimmed; the
// empty rows at the bottom are left out.
std::string plainScreenText(const ScreenModel& screen);

} // namespace responda
