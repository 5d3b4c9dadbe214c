/* What the bare programs that scripts/measure-startup holds the program's start-up
 * against do once they have read RSP.INI, in C and C++ alike: start curses in white on
 * blue with the user's character set, draw the main menu as the program does (the
 * same page, rows and colours, so that curses sends the same bytes), wait for Enter. Their exit
 * status. */

#include <locale.h>
#include <stddef.h>
#include <stdio.h>

#include <curses.h>

static const char* const menuLines[] = {
    "                                R E S P O N D A",
    "                         The direct marketer's profit calculator",
    "                                 Version 4.30",
    "",
    "                    Breakeven, profit and R.O.I. for every offer",
    "                   Made by a small software house for mail-order people",
    "",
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

static int showMenu(void) {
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
    /* Bright white as the program shows it: a colour of its own where there are 16. */
    const int bright = COLORS >= 16;
    init_pair(1, bright ? COLOR_WHITE + 8 : COLOR_WHITE, COLOR_BLUE);
    wbkgd(stdscr, COLOR_PAIR(1) | (bright ? A_NORMAL : A_BOLD) | ' ');
    curs_set(1);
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
