/* The first yardstick for the program's start-up: a bare C ncurses program, built
 * with the same flags and curses library, that does the least the program must do
 * before its first answer (read RSP.INI, start curses in white on blue, draw the main
 * menu) and ends at Enter. It pays for no C++ run-time at all; bare_menu_cxx.cpp does
 * the same in C++. scripts/measure-startup runs all three side by side. */

#include <stdio.h>

#include "bare_menu.h"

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
    return showMenu();
}
