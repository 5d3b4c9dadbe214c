/*
 * Checks that CursesConsole, which redraws only what changed, ends with the same window as a full
 * draw. Each case draws one page and then another on a pseudo-terminal, draws the second alone on
 * a new one, and compares the two windows cell by cell. The comparison is of curses' own window,
 * not of the bytes sent to the terminal.
 */
#include "console/screen_model.hpp"
#include "platform/curses_console.hpp"
#include "support/pseudo_terminal.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <curses.h>

namespace responda {
namespace {

using Page = std::function<void(ScreenModel&)>;

// Both pages of a case start from the same colours and a cleared screen, so they differ only by
// what draw does.
ScreenModel pageOf(const Page& draw) {
    ScreenModel screen;
    screen.setColours(15, 1);
    screen.clear();
    draw(screen);
    return screen;
}

// Every cell of curses' window: its characters and attributes, colour pair included.
std::vector<std::wstring> windowCells() {
    std::vector<std::wstring> cells;
    for (int row = 0; row < ScreenModel::Rows; ++row) {
        for (int column = 0; column < ScreenModel::Columns; ++column) {
            cchar_t cell{};
            // Reads the cell back from curses' memory; the array below has one element more than a
            // cell can hold, for the terminating null.
            mvwin_wch(stdscr, row, column, &cell);
            wchar_t text[CCHARW_MAX + 1] = {};
            attr_t attributes = 0;
            short pair = 0;
            getcchar(&cell, text, &attributes, &pair, nullptr);
            cells.push_back(std::wstring(text) + L'|' + std::to_wstring(attributes) + L'|' +
                            std::to_wstring(pair));
        }
    }
    return cells;
}

// What the window holds once each of `shown` has been drawn, in turn.
std::vector<std::wstring> windowAfter(const std::vector<ScreenModel>& shown) {
    // Declared before the console that uses its device, and so destroyed after it.
    testing::PseudoTerminal pty;
    CursesConsole console(pty.device());
    for (const ScreenModel& screen : shown) {
        console.show(screen);
        pty.take();
    }
    // The cells are copied before the console is destroyed at the end of the function.
    return windowCells();
}

struct Redraw {
    const char* name;
    Page before;
    Page after;
};

void PrintTo(const Redraw& redraw, std::ostream* out) {
    *out << redraw.name;
}

class CursesRedraw : public ::testing::TestWithParam<Redraw> {};

// A screen drawn over another leaves curses' window as the same screen drawn alone:
// only the changed columns are given to curses, and they must be all that changed.
TEST_P(CursesRedraw, LeavesTheWindowAsAFreshDraw) {
    // Curses takes its character handling from the locale, so this must be set before a console is
    // made and last until both windows are read.
    const testing::Utf8Locale utf8;
    const ScreenModel before = pageOf(GetParam().before);
    const ScreenModel after = pageOf(GetParam().after);
    EXPECT_EQ(windowAfter({before, after}), windowAfter({after}));
}

void at(ScreenModel& screen, int row, int column, const char* text) {
    screen.locate(row, column);
    screen.write(text);
}

// Each wide character fills two columns: the three from column 10 cover 10 to 15, so text starting
// at 11 cuts the first in half, and its left half must be cleared too.
INSTANTIATE_TEST_SUITE_P(
    Changes, CursesRedraw,
    ::testing::Values(
        Redraw{"TextOnTheBlankPage", [](ScreenModel&) {},
               [](ScreenModel& s) { at(s, 3, 33, "R E S P O N D A"); }},
        Redraw{"TextShortened", [](ScreenModel& s) { at(s, 5, 1, "a long line of text"); },
               [](ScreenModel& s) { at(s, 5, 1, "short"); }},
        Redraw{"WideCharactersByNarrow", [](ScreenModel& s) { at(s, 7, 10, "日本語"); },
               [](ScreenModel& s) { at(s, 7, 11, "abcde"); }},
        Redraw{"WideCharactersShifted", [](ScreenModel& s) { at(s, 7, 10, "日本語"); },
               [](ScreenModel& s) { at(s, 7, 11, "日本語"); }},
        Redraw{"WideCharacterAtTheEdge", [](ScreenModel& s) { at(s, 9, 79, "日"); },
               [](ScreenModel& s) { at(s, 9, 78, "x日"); }},
        Redraw{"ColoursOfOneWord", [](ScreenModel& s) { at(s, 12, 5, "one two three"); },
               [](ScreenModel& s) {
                   at(s, 12, 5, "one ");
                   // Only the colours of "two" change, which a comparison of characters alone
                   // would miss.
                   s.setColours(1, 7);
                   s.write("two");
                   s.setColours(15, 1);
                   s.write(" three");
               }}),
    [](const ::testing::TestParamInfo<Redraw>& redraw) { return std::string(redraw.param.name); });

} // namespace
} // namespace responda
