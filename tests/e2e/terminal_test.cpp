#include "e2e/program_run.hpp"

#include <string>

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

} // namespace
} // namespace responda::e2e
