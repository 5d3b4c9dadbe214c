#include "platform/curses_console.hpp"

// Placeholder backend until the ncurses mirror is written: prints nothing.
namespace responda {
CursesConsole::CursesConsole() = default;
CursesConsole::~CursesConsole() = default;
void CursesConsole::show(const ScreenModel&) {}
Key CursesConsole::readKey() {
    return Key::of(Key::Kind::Enter);
}
void CursesConsole::finish(const ScreenModel&) {}
} // namespace responda
