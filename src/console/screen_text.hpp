#pragma once

// The screen model as plain text, for what stays readable after the program ends.

#include "console/screen_model.hpp"

#include <string>

namespace responda {

// A character as a terminal may show it: control and non-ASCII bytes become "?".
char displayable(char ch);

// One line per row with its trailing blanks trimmed; the empty rows at the bottom are
// left out.
std::string plainScreenText(const ScreenModel& screen);

} // namespace responda
