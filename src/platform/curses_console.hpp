#pragma once

// The real terminal: mirrors the screen model with ncurses and reads the keyboard
// through terminfo. Bright white on blue, restored on every way out.

#include "console/keyboard.hpp"
#include "console/terminal.hpp"
#include "platform/curses_colours.hpp"
#include "platform/curses_keys.hpp"
#include "platform/keyboard_bytes.hpp"

#include <cstdio>
#include <optional>

struct screen; // curses' own terminal record

namespace responda {

// A terminal other than the program's own, such as a pseudo-terminal, named by its
// terminfo type.
struct TerminalDevice {
    const char* type;
    std::FILE* display;
    std::FILE* keyboard;
};

class CursesConsole : public Terminal, public Keyboard {
  public:
    // The program's own terminal, restored on every way out, Ctrl+C answered.
    // Throws UnusableTerminal when curses does not know the terminal or it cannot hold
    // a screen.
    CursesConsole();
    // Another terminal: the program's own terminal and signals are left alone.
    explicit CursesConsole(TerminalDevice device);
    ~CursesConsole() override;
    CursesConsole(const CursesConsole&) = delete;
    CursesConsole& operator=(const CursesConsole&) = delete;

    void show(const ScreenModel& screen) override;
    // Sends the whole screen again, as after a resize, when the terminal's contents
    // are unknown.
    void repaint(const ScreenModel& screen);
    Key readKey() override;

    // Leaves curses, restores the terminal and prints the last screen on the normal
    // screen, so it stays readable after the program ends.
    void finish(const ScreenModel& screen);

  private:
    void start(const TerminalDevice& device);
    void present();
    void draw();
    void waitForRoom();
    void drawSizeNotice();
    void followWindowSize();
    KeyboardInput nextInput();
    int nextCode();
    Key keyAfterEscape();

    ScreenModel shown_; // what the terminal mirrors, kept for repainting after a resize
    // What curses' window holds, when known: a row the same in shown_ is not drawn
    // again, so a refresh costs only the rows that changed.
    std::optional<ScreenModel> drawn_;
    ColourPairs colours_;
    KeyboardBytes bytes_;
    ::screen* terminal_ = nullptr;
    std::FILE* display_ = nullptr;
    bool ownTerminal_ = false;
    bool active_ = false;
};

} // namespace responda
