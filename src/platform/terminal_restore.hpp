#pragma once

// Puts the terminal back the way the shell left it, on every way out: the normal end,
// a signal that ends the program, and a crash. The settings are taken before curses
// changes them; the control strings that leave full-screen mode are worked out in
// advance, so the signal handlers need nothing but tcsetattr and write.

#include <string_view>

namespace responda {

// Before curses starts: remembers the terminal settings of the keyboard.
void saveTerminalSettings();
// Once curses runs: the signals that end the program (SIGTERM, SIGHUP, SIGQUIT, SIGALRM,
// SIGUSR1 and the rest, unless ignored) restore the terminal and end the program with
// 128 + the signal, all but SIGHUP after printing the last screen remembered; crash
// signals (SIGSEGV, SIGABRT, SIGXCPU and the rest) restore it and then take their
// default action. Both first kill a child process group the program still has running.
void armTerminalRestore();
// After curses has left the terminal: the signals act as they did before curses.
void disarmTerminalRestore();
// Ctrl+S and Ctrl+Q reach the program as keys, instead of stopping and starting its
// output (which looks like a hang). Curses puts it back when it leaves a terminal, and
// restoreTerminalSettings with the rest of the settings of the program's own.
void turnOffFlowControl(int keyboardFd);
// The screen as it is now shown, as plain text, for a signal that ends the program.
void rememberLastScreen(std::string_view text);
// The settings taken by saveTerminalSettings, put back exactly.
void restoreTerminalSettings();

} // namespace responda
