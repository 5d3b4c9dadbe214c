#pragma once

// Whether the program has an interactive terminal it can draw on, found out before
// anything is drawn or any file is opened.

#include <optional>
#include <stdexcept>
#include <string>

namespace responda {

// Why the full-screen display cannot start here (standard input or output not a
// terminal, TERM unset), or nothing when it may. Whether the terminal type is known
// and can hold a screen is what starting curses finds out (UnusableTerminal), so its
// description is read only once.
std::optional<std::string> whyNoTerminal();

// Curses does not know the terminal type, or the type cannot hold a full screen (a
// hard-copy or generic terminal, or one that cannot move its cursor, such as
// "dumb"). Nothing has been drawn.
class UnusableTerminal : public std::runtime_error {
  public:
    explicit UnusableTerminal(const char* type);
};

} // namespace responda
