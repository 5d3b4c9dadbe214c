#include "platform/terminal_check.hpp"

#include <cstdlib>

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace responda {

namespace {

constexpr const char* NeedsTerminal =
    "needs an interactive terminal of at least 80 columns by 25 rows";

// TERM comes from outside: no control character of it reaches the user's terminal.
std::string printable(const char* text) {
    std::string shown;
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        shown += ch >= 0x20 && ch < 0x7f ? static_cast<char>(ch) : '?';
    }
    return shown;
}

// Looks the terminal up in the terminal database without starting the display. A
// type unknown there fails, as do a generic one and a hard-copy terminal; one that
// cannot move its cursor (such as "dumb") cannot hold a screen either.
bool drivableTerminal(const char* type) {
    int status = 0;
    if (setupterm(type, STDOUT_FILENO, &status) != OK) {
        return false;
    }
    const char* cursorAddress = tigetstr(const_cast<char*>("cup"));
    const bool movesCursor =
        cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    return movesCursor;
}

} // namespace

std::optional<std::string> whyNoTerminal() {
    if (isatty(STDIN_FILENO) == 0) {
        return std::string(NeedsTerminal) + "; standard input is not a terminal";
    }
    if (isatty(STDOUT_FILENO) == 0) {
        return std::string(NeedsTerminal) + "; standard output is not a terminal";
    }
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        return std::string(NeedsTerminal) + "; TERM is not set";
    }
    if (!drivableTerminal(type)) {
        return std::string(NeedsTerminal) + "; the terminal type TERM=" + printable(type) +
               " is unknown to this system or cannot hold a full screen";
    }
    return std::nullopt;
}

} // namespace responda
