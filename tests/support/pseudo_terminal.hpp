#pragma once

// An 80x25 pseudo-terminal for a curses console of its own; its far end counts what
// the console sends.

#include "platform/curses_console.hpp"

#include <cstddef>
#include <cstdio>

namespace responda::testing {

class PseudoTerminal {
  public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    TerminalDevice device() const { return {"xterm-256color", display_, keyboard_}; }

    // The bytes sent since the last call. One screen is far below what the
    // pseudo-terminal holds unread, so nothing waits on this.
    std::size_t take();

  private:
    int master_ = -1;
    std::FILE* display_ = nullptr;
    std::FILE* keyboard_ = nullptr;
};

} // namespace responda::testing
