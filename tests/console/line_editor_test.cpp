/*
 * Drives the console's line input with scripted keys and checks the answer returned, the rows it
 * leaves and where the cursor ends. A terminal that records a view at each mirroring of the screen
 * lets the tests look between two keys, not just at the end. Most tests use a rig that has already
 * printed a prompt; they queue the keys, Enter included, and then read. The cases at the page's
 * edges follow answers that wrap at column 80 or scroll at row 24.
 */
#include "console/console.hpp"
#include "support/console_harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda::testing {
namespace {

// What the user saw each time the console mirrored the screen: the cursor and one row.
struct View {
    int row;
    int column;
    std::string answerRow;
};

// Copies the cursor and one row at each call, because the screen itself goes on changing and would
// show just its last state afterwards.
class ViewRecordingTerminal : public Terminal {
  public:
    explicit ViewRecordingTerminal(int watchedRow) : watchedRow_(watchedRow) {}
    void show(const ScreenModel& screen) override {
        views.push_back({screen.row(), screen.column(), screen.rowText(watchedRow_)});
    }
    std::vector<View> views;

  private:
    int watchedRow_;
};

using K = Key::Kind;

// A prompt "> " on row 10; the answer is typed from column 3.
struct EditorRig {
    static constexpr int PromptRow = 10;

    // The terminal watches the same row the prompt is printed on. Printing the prompt records no
    // view, so the first view belongs to the first key read.
    explicit EditorRig(int promptRow = PromptRow) : terminal(promptRow) {
        console.locate(promptRow, 1);
        console.print("> ");
    }
    std::string read() { return console.readLine(); }
    std::string row(int r) const { return ConsoleHarness::full(screen.rowText(r)); }

    ScreenModel screen;
    ViewRecordingTerminal terminal;
    ScriptedKeyboard keys;
    RecordingPause pause;
    // Declared last because its initializer uses the four members above, and members are
    // constructed in the order of their declaration.
    Console console{screen, terminal, keys, pause};
};

TEST(LineEditor, EchoesEachCharacterBeforeTheNextKeyIsRead) {
    EditorRig rig;
    // Three keys: a, b and Enter. With the prompt in columns 1 and 2, the cursor goes from column
    // 3 to 4 and then 5.
    rig.keys.line("ab");
    EXPECT_EQ(rig.read(), "ab");
    const auto& v = rig.terminal.views;
    ASSERT_EQ(v.size(), 4u); // before each of the three keys, and after Enter
    EXPECT_EQ(v[0].answerRow, ConsoleHarness::full("> "));
    EXPECT_EQ(v[1].answerRow, ConsoleHarness::full("> a"));
    EXPECT_EQ(v[1].column, 4);
    EXPECT_EQ(v[2].answerRow, ConsoleHarness::full("> ab"));
    EXPECT_EQ(v[2].column, 5);
    EXPECT_EQ(v[3].row, EditorRig::PromptRow + 1) << "Enter moves to the next row";
    EXPECT_EQ(v[3].column, 1);
}

struct EditCase {
    const char* name;
    std::vector<Key> keys; // after "abc" was typed
    std::string answer;
    // Column 3 plus the number of characters left of the cursor, so 6 at the end of "abc".
    int cursorColumnBeforeEnter;
};

Key ch(char c) {
    return Key::character(c);
}
Key k(K kind) {
    return Key::of(kind);
}

class Editing : public ::testing::TestWithParam<EditCase> {};

TEST_P(Editing, ChangesTheAnswerAndRedrawsItsRow) {
    const EditCase& c = GetParam();
    EditorRig rig;
    rig.keys.type("abc");
    for (const Key& key : c.keys) {
        rig.keys.key(key);
    }
    rig.keys.press(K::Enter);
    EXPECT_EQ(rig.read(), c.answer);
    EXPECT_EQ(rig.row(EditorRig::PromptRow), ConsoleHarness::full("> " + c.answer))
        << "no stale characters after the answer";
    const auto& views = rig.terminal.views;
    ASSERT_GE(views.size(), 2u);
    // The last view is taken after Enter, when the cursor is already on the next row; the one
    // before it shows the cursor as the edits left it.
    EXPECT_EQ(views[views.size() - 2].column, c.cursorColumnBeforeEnter);
}

// In LeftBackspace the cursor goes from column 6 to 5, then Backspace removes the b before it,
// giving "ac" with the cursor in column 4. At either end, the keys that have nothing to move over
// or delete leave the answer alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(EditCase{"Backspace", {k(K::Backspace)}, "ab", 5},
                      EditCase{"BackspaceTwice", {k(K::Backspace), k(K::Backspace)}, "a", 4},
                      EditCase{"LeftBackspace", {k(K::Left), k(K::Backspace)}, "ac", 4},
                      EditCase{"LeftDelete", {k(K::Left), k(K::Delete)}, "ab", 5},
                      EditCase{"HomeDelete", {k(K::Home), k(K::Delete)}, "bc", 3},
                      EditCase{"HomeInserts", {k(K::Home), ch('x')}, "xabc", 4},
                      EditCase{"HomeRightInserts", {k(K::Home), k(K::Right), ch('x')}, "axbc", 5},
                      EditCase{
                          "EndAppends", {k(K::Left), k(K::Left), k(K::End), ch('x')}, "abcx", 7},
                      EditCase{"BackspaceAtStart", {k(K::Home), k(K::Backspace)}, "abc", 3},
                      EditCase{"LeftAtStart", {k(K::Home), k(K::Left), ch('x')}, "xabc", 4},
                      EditCase{"DeleteAtEnd", {k(K::Delete)}, "abc", 6},
                      EditCase{"RightAtEnd", {k(K::Right), ch('x')}, "abcx", 7},
                      EditCase{"OtherKeysIgnored", {k(K::Other), ch('d'), k(K::Other)}, "abcd", 7}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LineEditor, Accepts255CharactersAndNotThe256th) {
    EditorRig rig;
    // The y is dropped because the answer is full. Backspace then removes the 255th x, which makes
    // room for the z but not for the q.
    rig.keys.type(std::string(255, 'x')).type("y").press(K::Backspace).type("zq").press(K::Enter);
    const std::string answer = rig.read();
    EXPECT_EQ(answer, std::string(254, 'x') + "z");
    // 78 characters on the prompt row, then 80, 80 and 17.
    EXPECT_EQ(rig.row(13), ConsoleHarness::full(std::string(16, 'x') + "z"));
    // A refused character that was echoed anyway, or a wrap too many, could leave text here.
    EXPECT_EQ(rig.row(14), ConsoleHarness::full(""));
}

struct TwoRowCase {
    int promptRow;
    int firstRowAfterEnter; // where the answer's first row is once Enter was pressed
    int cursorRowAfterEnter;
};

class TwoRowAnswer : public ::testing::TestWithParam<TwoRowCase> {};

// Home has to climb from the second row back to the first, and Delete must pull a character up
// across the boundary: 99 characters remain, 78 on the first row and 21 on the second. The
// repeating digits make a shift by a single place show.
TEST_P(TwoRowAnswer, RunsOnAndIsEditedAcrossTheRowBoundary) {
    const TwoRowCase& c = GetParam();
    std::string typed;
    for (int i = 0; i < 100; ++i) {
        typed.push_back(static_cast<char>('0' + i % 10));
    }
    EditorRig rig(c.promptRow);
    rig.keys.type(typed).press(K::Home).press(K::Delete).press(K::Enter);
    const std::string expected = typed.substr(1);
    EXPECT_EQ(rig.read(), expected);
    // The prompt and 78 characters fill the 80 columns, so this row needs no padding.
    EXPECT_EQ(rig.row(c.firstRowAfterEnter), "> " + expected.substr(0, 78));
    EXPECT_EQ(rig.row(c.firstRowAfterEnter + 1), ConsoleHarness::full(expected.substr(78)));
    // Enter is pressed with the cursor at the start of the answer, yet it ends up below the second
    // row: from a prompt on row 10 it goes to 12, not 11.
    EXPECT_EQ(rig.screen.row(), c.cursorRowAfterEnter);
    EXPECT_EQ(rig.screen.column(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoRowAnswer,
                         ::testing::Values(TwoRowCase{10, 10, 12},
                                           // the answer scrolls the page once, Enter once more
                                           TwoRowCase{24, 22, 24}),
                         [](const auto& info) {
                             return "PromptRow" + std::to_string(info.param.promptRow);
                         });

TEST(LineEditor, AnAnswerEndingInColumn80IsFollowedByNoBlankRow) {
    EditorRig rig;
    // The prompt's 2 columns and these 78 fill the row exactly. The wrap is still pending when
    // Enter comes, so the cursor lands on row 11 and not on 12.
    rig.keys.line(std::string(78, 'w'));
    (void)rig.read();
    EXPECT_EQ(rig.screen.row(), EditorRig::PromptRow + 1);
    EXPECT_EQ(rig.screen.column(), 1);
}

struct FullPromptRowCase {
    int promptRow;
    std::string typed;
    int promptRowAfterEnter;
    int cursorRowAfterEnter;
    // Counts the scrolls of both the wrap and Enter.
    std::uint64_t scrolls;
};

class PromptEndingInColumn80 : public ::testing::TestWithParam<FullPromptRowCase> {};

// A prompt that fills its row leaves the wrap pending, as any text does: the first
// typed character starts the next row, and Enter alone just ends the prompt's row.
TEST_P(PromptEndingInColumn80, WrapsWithTheFirstTypedCharacterOnly) {
    const FullPromptRowCase& c = GetParam();
    ConsoleHarness h;
    h.console.clear();
    // The two characters of the prompt take columns 79 and 80.
    h.console.locate(c.promptRow, 79);
    h.console.print("> ");
    h.keys.line(c.typed);
    EXPECT_EQ(h.console.readLine(), c.typed);
    // For an empty answer this is simply the row Enter moved to, and it is expected to be blank.
    const int answerRow = c.promptRowAfterEnter + 1;
    EXPECT_EQ(h.row(c.promptRowAfterEnter), ConsoleHarness::full(std::string(78, ' ') + "> "));
    EXPECT_EQ(h.row(answerRow), ConsoleHarness::full(c.typed));
    EXPECT_EQ(h.screen.row(), c.cursorRowAfterEnter);
    EXPECT_EQ(h.screen.column(), 1);
    EXPECT_EQ(h.screen.scrollCount(), c.scrolls);
}

// From row 24 with "5", the typed character scrolls the prompt up to row 23 and Enter scrolls it
// to 22, two in total. From row 10 the same answer goes on row 11 and Enter leads to 12, with no
// scroll.
INSTANTIATE_TEST_SUITE_P(Answers, PromptEndingInColumn80,
                         ::testing::Values(FullPromptRowCase{10, "", 10, 11, 0},
                                           FullPromptRowCase{10, "5", 10, 12, 0},
                                           // only Enter moves the page up
                                           FullPromptRowCase{24, "", 23, 24, 1},
                                           FullPromptRowCase{24, "5", 22, 24, 2}),
                         [](const auto& param) {
                             return "Row" + std::to_string(param.param.promptRow) +
                                    (param.param.typed.empty() ? "Empty" : "Typed");
                         });

TEST(LineEditor, EnterMovesToTheStartOfTheNextRowWhereverTheCursorStood) {
    EditorRig rig;
    // Home puts the cursor back on the a. Enter must still return the whole answer, not the part
    // left of the cursor, and carry nothing down to the next row.
    rig.keys.type("abc").press(K::Home).press(K::Enter);
    EXPECT_EQ(rig.read(), "abc");
    EXPECT_EQ(rig.screen.row(), EditorRig::PromptRow + 1);
    EXPECT_EQ(rig.screen.column(), 1);
    EXPECT_EQ(rig.row(EditorRig::PromptRow + 1), ConsoleHarness::full(""));
}

struct SoftKeyCase {
    const char* name;
    bool assigned;
    std::vector<Key> keys;
    std::string answer;
};

class SoftKeys : public ::testing::TestWithParam<SoftKeyCase> {};

TEST_P(SoftKeys, TypeTheirTextAndEnterOnceAssigned) {
    const SoftKeyCase& c = GetParam();
    EditorRig rig;
    if (c.assigned) {
        rig.console.assignSoftKeys();
    }
    for (const Key& key : c.keys) {
        rig.keys.key(key);
    }
    // An unassigned soft key adds nothing, so this text joins what was typed before it: 7 and F2
    // give "7rest". An assigned one has already ended the answer, and this line stays in the
    // queue.
    rig.keys.line("rest"); // a later answer, read only if the soft key did not submit
    EXPECT_EQ(rig.read(), c.answer);
    EXPECT_EQ(rig.row(EditorRig::PromptRow), ConsoleHarness::full("> " + c.answer));
}

// DigitsThenF1 shows that a soft key's text is added to the characters already typed rather than
// replacing them.
INSTANTIATE_TEST_SUITE_P(
    Keys, SoftKeys,
    ::testing::Values(SoftKeyCase{"F1", true, {k(K::F1)}, "*"},
                      SoftKeyCase{"F2", true, {k(K::F2)}, "[]"},
                      SoftKeyCase{"DigitsThenF1", true, {ch('1'), ch('2'), k(K::F1)}, "12*"},
                      SoftKeyCase{"F1BeforeAssigned", false, {k(K::F1)}, "rest"},
                      SoftKeyCase{"F2BeforeAssigned", false, {ch('7'), k(K::F2)}, "7rest"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace responda::testing
