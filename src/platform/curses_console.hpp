#pragma once

// The real terminal: mirrors the screen model with ncurses and reads the keyboard
// through terminfo. Bright white on blue, restored on every way out.

#include "platform/curses_colours.hpp"
#include "console/keyboard.hpp"
#include "console/terminal.hpp"

namespace responda {

class CursesConsole : public Terminal, public Keyboard {
  public:
    // Throws std::runtime_error when the terminal cannot be used.
    CursesConsole();
    ~CursesConsole() override;
    CursesConsole(const CursesConsole&) = delete;
    CursesConsole& operator=(const CursesConsole&) = delete;

    void show(const ScreenModel& screen) override;
    Key readKey() override;

    // Leaves curses, restores the terminal and prints the last screen on the normal
    // screen, so it stays readable after the program ends.
    void finish(const ScreenModel& screen);

  private:
    void present();
    void repaint();
    void draw();
    void waitForRoom();
    void drawSizeNotice();
    int nextCode();

    ScreenModel shown_; // what the terminal mirrors, kept for repainting after a resize
    ColourPairs colours_;
    bool active_ = false;
};

} // namespace responda
