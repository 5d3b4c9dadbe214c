#include "e2e/pane_cells.hpp"
#include "e2e/process_info.hpp"
#include "e2e/program_run.hpp"

#include <cctype>
#include <csignal>
#include <sstream>
#include <string>
#include <thread>

namespace responda::e2e {
namespace {

const std::string Title = "R E S P O N D A";

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

// Rows first to last (1-based, inclusive), every one 80 cells wide.
std::vector<std::string> rows(const TmuxPane& pane, std::size_t first, std::size_t last) {
    const std::vector<PaneRow> cells = paneCells(pane.captureWithColours());
    std::vector<std::string> texts;
    for (std::size_t row = first; row <= last && row <= cells.size(); ++row) {
        texts.push_back(rowText(cells[row - 1]));
    }
    return texts;
}

// The title and the answer prompt of the main menu are on the screen.
bool showsMainMenu(const TmuxPane& pane) {
    const std::vector<std::string> texts = rows(pane, 1, 25);
    return texts.size() == 25 && texts[2] == padded(std::string(32, ' ') + Title) &&
           texts[20] == padded("> ");
}

TEST_F(RealTerminal, MainMenuIsBrightWhiteOnBlueEverywhere) {
    start();
    ASSERT_TRUE(eventually([&] { return showsMainMenu(pane()); })) << pane().capture();

    const std::vector<PaneRow> cells = paneCells(pane().captureWithColours());
    ASSERT_EQ(cells.size(), 25u);
    int wrong = 0;
    std::string firstWrong;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        ASSERT_EQ(cells[row].size(), 80u) << "row " << row + 1;
        for (std::size_t column = 0; column < cells[row].size(); ++column) {
            const PaneCell& cell = cells[row][column];
            if (!cell.brightWhite() || !cell.blueBackground()) {
                if (wrong++ == 0) {
                    firstWrong = "row " + std::to_string(row + 1) + " column " +
                                 std::to_string(column + 1) + ": colour " +
                                 std::to_string(cell.foreground) + " on " +
                                 std::to_string(cell.background);
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
    // A row the program never wrote, only cleared.
    EXPECT_EQ(rowText(cells[24]), padded(""));
    EXPECT_EQ(pane().query("#{cursor_x},#{cursor_y}"), "2,20"); // after "> " on row 21
}

TEST_F(RealTerminal, SoftKeysTypeTheirAnswersWithEnter) {
    start();
    ASSERT_TRUE(eventually([&] { return showsMainMenu(pane()); })) << pane().capture();

    // Both answers are no numbers, so the main menu refuses them in turn.
    pane().type("12");
    pane().press("F1");
    ASSERT_TRUE(pane().waitForText("Redo from start")) << pane().capture();
    pane().press("F2");
    const std::vector<std::string> expected = {
        padded("> 12*"), padded(""), padded("Redo from start"),
        padded("> []"),  padded(""), padded("Redo from start"),
        padded("> ")};
    EXPECT_TRUE(eventually([&] { return rows(pane(), 18, 24) == expected; })) << pane().capture();
}

// A key whose sequence the terminal's description lacks comes from curses as a lone
// escape with the rest of it still waiting: that rest must not be typed into the next
// answer. The keypad, in the application mode curses sets, types what it shows, whether
// the description names its keys (xterm, rxvt-unicode) or not (tmux), and F1 in the form
// of other terminals is still F1.
using Texts = std::vector<std::string>;

// Rows first to last as text, trailing blanks left off: terminals other than tmux's own
// may clear a row's end rather than write blanks there.
Texts textRows(const TmuxPane& pane, std::size_t first, std::size_t last) {
    std::istringstream capture(pane.capture());
    Texts texts;
    std::size_t row = 0;
    for (std::string line; std::getline(capture, line) && ++row <= last;) {
        if (row >= first) {
            line.erase(line.find_last_not_of(' ') + 1);
            texts.push_back(line);
        }
    }
    return texts;
}

bool showsMenuText(const TmuxPane& pane) {
    const Texts texts = textRows(pane, 1, 21);
    return texts.size() == 21 && texts[2] == std::string(32, ' ') + Title && texts[20] == ">";
}

class KeysUnder : public RealTerminal, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeysUnder, KeysTheTerminalDescriptionLacksAreReadWhole) {
    if (std::string(GetParam()).empty()) {
        start();
    } else {
        startUnder(GetParam());
    }
    ASSERT_TRUE(eventually([&] { return showsMenuText(pane()); })) << pane().capture();

    pane().press("KP5");
    pane().press("KPEnter");
    ASSERT_TRUE(pane().waitForText("Press any key to continue...")) << pane().capture();
    pane().press("KP1"); // ends the wait, types nothing
    ASSERT_TRUE(pane().waitForText("enter 2")) << pane().capture();
    pane().type("\x1b[99~"); // no terminal description names this key
    pane().press("M-x");
    for (const char* key : {"KP0", "KP1", "KP2", "KP3", "KP4", "KP5", "KP6", "KP7", "KP8", "KP9",
                            "KP.", "KP+", "KP-", "KP*", "KP/"}) {
        pane().press(key);
    }
    EXPECT_TRUE(eventually([&] { return textRows(pane(), 23, 23) == Texts{"> 0123456789.+-*/"}; }))
        << pane().capture();
    for (int typed = 0; typed < 15; ++typed) {
        pane().press("BSpace");
    }
    pane().press("KP2");
    pane().press("KPEnter");
    ASSERT_TRUE(eventually([&] { return showsMenuText(pane()); })) << pane().capture();

    pane().type("\x1b[11~");
    const Texts refused = {"> *", "", "Redo from start", ">"};
    EXPECT_TRUE(eventually([&] { return textRows(pane(), 21, 24) == refused; }))
        << pane().capture();
}

// The terminal tmux itself answers to, then the common terminal types: some name the
// keypad's keys in their descriptions (xterm, rxvt-unicode), vt100 and vt102 under
// other keys' names, and some keep the keypad numeric (vt220, linux, ansi).
INSTANTIATE_TEST_SUITE_P(Terminals, KeysUnder,
                         ::testing::Values("", "xterm", "xterm-256color", "vt100", "vt102", "vt220",
                                           "linux", "screen", "screen-256color", "tmux-256color",
                                           "rxvt-unicode", "ansi"),
                         [](const auto& testCase) {
                             const std::string type = testCase.param;
                             std::string name = type.empty() ? "Tmux" : type;
                             for (char& ch : name) {
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

TEST_F(RealTerminal, SmallWindowAsksForRoomUntilResized) {
    start(60, 20);
    ASSERT_TRUE(pane().waitForText("80 columns by 25 rows")) << pane().capture();
    const int pid = programPid();
    ASSERT_GT(pid, 0);

    // Typed while the window is too small: read and dropped, so the menu never sees it.
    const std::uint64_t before = bytesRead(pid);
    pane().type("7");
    pane().press("Enter");
    ASSERT_TRUE(eventually([&] { return bytesRead(pid) >= before + 2; }));
    EXPECT_EQ(pane().capture().find(Title), std::string::npos);

    pane().resize(80, 25);
    EXPECT_TRUE(eventually([&] { return showsMainMenu(pane()); })) << pane().capture();
    EXPECT_EQ(kill(pid, 0), 0) << "the program ended";
}

TEST_F(RealTerminal, WaitingForAnAnswerUsesNoProcessorTime) {
    start();
    ASSERT_TRUE(eventually([&] { return showsMainMenu(pane()); })) << pane().capture();
    const int pid = programPid();
    ASSERT_GT(pid, 0);

    const long before = cpuTicks(pid);
    const std::uint64_t switchesBefore = contextSwitches(pid);
    std::this_thread::sleep_for(1s);
    const long after = cpuTicks(pid);
    ASSERT_GE(before, 0);
    EXPECT_LE(after - before, 2);
    // Blocked in the kernel, it is not even woken up: no polling.
    EXPECT_LE(contextSwitches(pid) - switchesBefore, 2u);
    EXPECT_EQ(processState(pid), 'S');
}

TEST_F(RealTerminal, SpaceAdShowsItsResultsAtTheOrdersTyped) {
    start();
    ASSERT_TRUE(eventually([&] { return showsMainMenu(pane()); })) << pane().capture();
    for (const char* answer : {"3", "1250", "50"}) {
        pane().type(answer);
        pane().press("Enter");
    }
    ASSERT_TRUE(pane().waitForText("orders to break even.")) << pane().capture();
    pane().type("100");
    pane().press("Enter");
    const std::vector<std::string> expected = {
        padded("  Cost of Space:   $1,250            Sales per order:      $50.00"),
        padded(""),
        padded("  Fulfillment cost:   $12.00          Margin per order:      $38.00"),
    };
    EXPECT_TRUE(eventually([&] { return rows(pane(), 3, 5) == expected; })) << pane().capture();
    EXPECT_EQ(rows(pane(), 11, 11),
              std::vector<std::string>{padded("  This ad pulls   100   orders.")})
        << pane().capture();
}

} // namespace
} // namespace responda::e2e
