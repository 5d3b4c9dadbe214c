// The second yardstick for the program's start-up: bare_menu_c.c in C++, built with the
// same compiler, flags and libraries as the program, so that it pays for the C++
// run-time as the program does. scripts/measure-startup runs all three side by side.

#include <array>
#include <fstream>

#include "bare_menu.h"

int main() {
    std::array<char, 88> defaults{};
    if (!std::ifstream("RSP.INI", std::ios::binary).read(defaults.data(), defaults.size())) {
        return 1;
    }
    return showMenu();
}
