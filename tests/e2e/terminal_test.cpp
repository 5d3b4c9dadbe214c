#include "e2e/program_run.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace responda::e2e {
namespace {

const std::string LastMenuLine = "7. Exit RESPONDA";
const std::string ClosingNotice = "Thank you for using RESPONDA.";

// The screen cell by cell with its colours, and where the cursor is.
struct ShownScreen {
    std::string cells;
    std::string cursor;
    bool operator==(const ShownScreen&) const = default;
};

ShownScreen shown(TmuxPane& pane) {
    return {pane.captureWithColours(), pane.query("#{cursor_x},#{cursor_y}")};
}

bool hasSize(TmuxPane& pane, const std::string& size) {
    return eventually([&] { return pane.query("#{pane_width}x#{pane_height}") == size; });
}

// The main menu with a 7 typed at its prompt, not yet entered.
void typeSevenAtTheMenu(TmuxPane& pane) {
    ASSERT_TRUE(pane.waitForText(LastMenuLine)) << pane.capture();
    pane.type("7");
    ASSERT_TRUE(pane.waitForText("\n> 7\n")) << pane.capture();
}

class EndsNormally : public RealTerminal {
  protected:
    // Enter ends the program from the main menu, which must still work as before.
    void expectEnterEndsTheProgram() {
        pane().press("Enter");
        const std::optional<Ending> ending = waitForEnd();
        ASSERT_TRUE(ending.has_value()) << pane().capture();
        EXPECT_EQ(ending->status, 0);
        EXPECT_TRUE(ending->settingsRestored) << "stty -g differs after the program";
        EXPECT_TRUE(pane().waitForText(ClosingNotice)) << pane().capture();
    }
};

TEST_F(EndsNormally, CtrlZStopsWithTheShellsSettingsAndFgRedrawsTheScreenExactly) {
    start();
    typeSevenAtTheMenu(pane());
    const ShownScreen before = shown(pane());

    pane().press("C-z");
    const std::optional<bool> settingsWhileStopped = waitForStop();
    ASSERT_TRUE(settingsWhileStopped.has_value()) << pane().capture();
    EXPECT_TRUE(*settingsWhileStopped) << "stty -g differs while the program is stopped";
    // tmux may still be reading what the program sent before it stopped.
    EXPECT_TRUE(eventually([&] { return pane().query("#{alternate_on} #{cursor_flag}") == "0 1"; }))
        << "the normal screen is not back, or the cursor is hidden";

    pane().type("fg");
    pane().press("Enter");
    EXPECT_TRUE(eventually([&] { return shown(pane()) == before; })) << pane().capture();
    expectEnterEndsTheProgram();
}

// With flow control on, Ctrl+S would stop the program's output until Ctrl+Q, and the
// closing notice would never appear.
TEST_F(EndsNormally, CtrlSIsAKeyLikeAnyOtherAndStopsNothing) {
    start();
    typeSevenAtTheMenu(pane());
    pane().press("C-s");
    expectEnterEndsTheProgram();
}

TEST_F(EndsNormally, AWindowTooSmallAndBackGetsTheScreenRedrawnExactly) {
    start();
    typeSevenAtTheMenu(pane());
    const ShownScreen before = shown(pane());

    pane().resize(70, 20);
    ASSERT_TRUE(hasSize(pane(), "70x20"));
    ASSERT_TRUE(pane().waitForText("80 columns by 25 rows")) << pane().capture();
    pane().resize(80, 25);
    ASSERT_TRUE(hasSize(pane(), "80x25"));
    EXPECT_TRUE(eventually([&] { return shown(pane()) == before; })) << pane().capture();
    expectEnterEndsTheProgram();
}

// The usual default window, or a tmux pane that lost a row to its status line.
TEST_F(RealTerminal, AnEightyByTwentyFourWindowIsToldWhatItLacksAndHowToGetIt) {
    start(80, 24);
    const std::string needed = "  RESPONDA needs 80 columns by 25 rows; this window is 80 by 24.";
    ASSERT_TRUE(pane().waitForText(needed)) << pane().capture();
    std::istringstream capture(pane().capture());
    std::vector<std::string> rows;
    for (std::string line; std::getline(capture, line) && rows.size() < 8;) {
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    const std::vector<std::string> expected = {
        "",
        needed,
        "",
        "  Make the window larger, or give it 25 rows in the terminal's settings. Under",
        "  tmux the status line takes a row: tmux set status off gives it back. Before",
        "  RESPONDA starts, resize -s 25 80 asks an xterm for the size.",
        "",
        "  Ctrl+C ends RESPONDA.",
    };
    EXPECT_EQ(rows, expected);
}

// LINES and COLUMNS say nothing of the window: its real size counts.
TEST_F(RealTerminal, LinesAndColumnsInTheEnvironmentDoNotHideTheRealSize) {
    startWith("LINES=24 COLUMNS=80");
    EXPECT_TRUE(pane().waitForText(LastMenuLine)) << pane().capture();
}

TEST_F(RealTerminal, LinesAndColumnsInTheEnvironmentDoNotMakeASmallWindowBigger) {
    startWith("LINES=25 COLUMNS=80", 70, 20);
    EXPECT_TRUE(pane().waitForText("this window is 70 by 20.")) << pane().capture();
    EXPECT_EQ(pane().capture().find(LastMenuLine), std::string::npos) << pane().capture();
}

} // namespace
} // namespace responda::e2e
