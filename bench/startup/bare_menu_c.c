/* The first yardstick for the program's start-up: a bare C ncurses program, built
 * with the same flags and curses library, that does the least the program must do
 * before its first answer (read RSP.INI, start curses in white on blue, draw the main
 * menu) and ends at Enter. It pays for no C++ run-time at all; bare_menu_cxx.cpp does
 * the same in C++. scripts/measure-startup runs all three side by side. */

#include <locale.h>
#include <stdio.h>

#include <curses.h>

static const char* const menuLines[] = {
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

int main(void) {
    char defaults[88];
    FILE* file = fopen("RSP.INI", "rb");
    if (file == NULL) {
        return 1;
    }
    const size_t read = fread(defaults, 1, sizeof defaults, file);
    fclose(file);
    if (read != sizeof defaults) {
        return 1;
    }
    /* The character set, as the wide curses library the program links needs it. */
    setlocale(LC_CTYPE, "");
    SCREEN* terminal = newterm(NULL, stdout, stdin);
    if (terminal == NULL) {
        return 70;
    }
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    wbkgd(stdscr, COLOR_PAIR(1) | A_BOLD | ' ');
    int row = 2;
    for (size_t line = 0; line < sizeof menuLines / sizeof menuLines[0]; ++line) {
        mvwaddstr(stdscr, row++, 0, menuLines[line]);
    }
    wrefresh(stdscr);
    for (int key = wgetch(stdscr); key != '\n' && key != '\r' && key != ERR; key = wgetch(stdscr)) {
    }
    endwin();
    delscreen(terminal);
    return 0;
}
