/*
 * Words the two refusals to start: whyNoTerminal tests standard input, standard output and TERM in
 * that order and reports the first that fails, while UnusableTerminal carries the message for a
 * terminal type that turns out not to work. Both begin with the same requirement text.
 */
#include "platform/terminal_check.hpp"

#include <cstdlib>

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
        // Works byte by byte: an escape character becomes one question mark, a two-byte UTF-8
        // letter becomes two.
        shown += ch >= 0x20 && ch < 0x7f ? static_cast<char>(ch) : '?';
    }
    return shown;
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
    return std::nullopt;
}

// A null type is shown as an empty name, since printable reads its argument up to the terminating
// zero.
UnusableTerminal::UnusableTerminal(const char* type)
    : std::runtime_error(std::string(NeedsTerminal) +
                         "; the terminal type TERM=" + printable(type != nullptr ? type : "") +
                         " is unknown to this system or cannot hold a full screen") {}

} // namespace responda
