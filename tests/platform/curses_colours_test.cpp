/*
 * Checks the translation of console colour numbers to curses colours for terminals with 8, 16 and
 * 256 colours. The two number their colours differently, blue being 1 on the console and 4 in
 * curses, so a number passed straight through would show the wrong colour.
 */
#include "platform/curses_colours.hpp"

#include <gtest/gtest.h>

#include <curses.h>

#include <cstdint>

namespace responda {
namespace {

TEST(CursesColours, ConsoleColoursOnSixteenAndEightColourTerminals) {
    struct Case {
        std::uint8_t console;
        short foreground16;
        short foreground8;
        bool bold8;
        short background8;
    };
    const Case cases[] = {
        {0, COLOR_BLACK, COLOR_BLACK, false, COLOR_BLACK},
        {1, COLOR_BLUE, COLOR_BLUE, false, COLOR_BLUE},
        {3, COLOR_CYAN, COLOR_CYAN, false, COLOR_CYAN},
        {4, COLOR_RED, COLOR_RED, false, COLOR_RED},
        {6, COLOR_YELLOW, COLOR_YELLOW, false, COLOR_YELLOW},
        {7, COLOR_WHITE, COLOR_WHITE, false, COLOR_WHITE},
        {9, COLOR_BLUE + 8, COLOR_BLUE, true, COLOR_BLUE},
        {15, COLOR_WHITE + 8, COLOR_WHITE, true, COLOR_WHITE},
    };
    for (const Case& c : cases) {
        // With 256 colours the bright ones are still colours 8 to 15, without bold: console 9 is
        // COLOR_BLUE + 8.
        const TerminalColour on16 = terminalForeground(c.console, 256);
        EXPECT_EQ(on16.colour, c.foreground16) << int{c.console};
        EXPECT_FALSE(on16.bold) << int{c.console};
        const TerminalColour on8 = terminalForeground(c.console, 8);
        EXPECT_EQ(on8.colour, c.foreground8) << int{c.console};
        EXPECT_EQ(on8.bold, c.bold8) << int{c.console};
        // Bold brightens only the foreground, so on 8 colours background 9 falls back to plain
        // blue.
        EXPECT_EQ(terminalBackground(c.console, 8), c.background8) << int{c.console};
        EXPECT_EQ(terminalBackground(c.console, 16), c.foreground16) << int{c.console};
    }
}

} // namespace
} // namespace responda
