#pragma once

// What one code from curses' keyboard (a character or a terminfo key) means to the
// program.

#include "console/keyboard.hpp"

namespace responda {

Key keyFromCurses(int code);

} // namespace responda
