/*
 * Writes to a screen and checks its plain text: rows lose trailing blanks, and empty rows survive
 * only above the last filled one.
 */
#include "console/screen_text.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

TEST(PlainScreenText, TrimsRowsAndDropsEmptyRowsAtTheBottomOnly) {
    ScreenModel screen;
    screen.clear();
    screen.locate(2, 5);
    screen.write("Thank you   ");
    screen.locate(4, 1);
    screen.write("*Break*");
    EXPECT_EQ(plainScreenText(screen), "\n    Thank you\n\n*Break*\n");
}

TEST(PlainScreenText, FullRowsAndOddBytes) {
    ScreenModel screen;
    screen.clear();
    screen.locate(25, 1);
    screen.write(std::string(79, '-') + "|");
    screen.locate(1, 1);
    screen.write("a\tb\x1b");
    const std::string text = plainScreenText(screen);
    // Tab and escape each become "?"; the second newline is empty row 2.
    EXPECT_EQ(text.substr(0, 6), "a?b?\n\n");
    // 82 is the 80-character row plus the newlines around it.
    EXPECT_EQ(text.substr(text.size() - 82), "\n" + std::string(79, '-') + "|\n");
    EXPECT_EQ(plainScreenText(ScreenModel{}), "");
}

} // namespace
} // namespace responda
