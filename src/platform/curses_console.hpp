#pragma once

// The real terminal: mirrors the screen model with ncurses and reads the keyboard
// through terminfo. Bright white on blue, restored on every way out.

#include "platform/keyboard.hpp"
#include "platform/terminal.hpp"

namespace responda {

class CursesConsole : public Terminal, public Keyboard {
  public:
    CursesConsole();
    ~CursesConsole() override;
    CursesConsole(const CursesConsole&) = delete;
    CursesConsole& operator=(const CursesConsole&) = delete;

    void show(const ScreenModel& screen) override;
    Key readKey() override;

    // Leaves curses, restores the terminal and prints the last screen on the normal
    // screen, so it stays readable after the program ends.
    void finish(const ScreenModel& screen);
};

} // namespace responda
