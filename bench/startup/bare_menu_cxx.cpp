// The second yardstick for the program's start-up: bare_menu_c.c in C++, built with the
// same compiler, flags and libraries as the program, so that it pays for the C++
// run-time as the program does. scripts/measure-startup runs all three side by side.

#include <array>
#include <clocale>
#include <fstream>

#include <curses.h>

namespace {

constexpr const char* MenuLines[] = {
    "                                R E S P O N D A",
    "                         The direct marketer's profit calculator",
    "                                 Version 4.30",
    "",
    "                      Enter selection from  menu below:",
    "",
    "     1.  Quick Check Analysis                  2.  Catalog Cash Analysis",
    "",
    "     3.  Space Ad Analysis                     4.  Multiple Mailing Analysis",
    "",
    "     5.  Change Default Values                 6.  Help on Using RESPONDA",
    "",
    "                             7. Exit RESPONDA",
    "",
    "> ",
};

} // namespace

int main() {
    std::array<char, 88> defaults{};
    if (!std::ifstream("RSP.INI", std::ios::binary).read(defaults.data(), defaults.size())) {
        return 1;
    }
    // The character set, as the wide curses library the program links needs it.
    std::setlocale(LC_CTYPE, "");
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (terminal == nullptr) {
        return 70;
    }
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    wbkgd(stdscr, COLOR_PAIR(1) | A_BOLD | ' ');
    int row = 2;
    for (const char* line : MenuLines) {
        mvwaddstr(stdscr, row++, 0, line);
    }
    wrefresh(stdscr);
    for (int key = wgetch(stdscr); key != '\n' && key != '\r' && key != ERR; key = wgetch(stdscr)) {
    }
    endwin();
    delscreen(terminal);
    return 0;
}
