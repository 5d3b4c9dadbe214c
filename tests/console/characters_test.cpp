// Letters beyond ASCII in a UTF-8 locale: each shows as itself in the columns it takes
// on the screen, in the model, the answer line and the text left after the program.

#include "console/answers.hpp"
#include "console/characters.hpp"
#include "console/screen_text.hpp"
#include "support/console_harness.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda::testing {
namespace {

using K = Key::Kind;

std::string row(const ScreenModel& screen, int r) {
    return screen.rowText(r);
}

TEST(WideCharacters, ColumnsAreCountedAsTheScreenShowsThem) {
    Utf8Locale utf8;
    EXPECT_EQ(textColumns("Café Noël"), 9);
    EXPECT_EQ(textColumns("日本"), 4);
    EXPECT_EQ(shownColumns(L'é'), 1);
    EXPECT_EQ(shownColumns(L'日'), 2);
    for (const wchar_t unshown : {L'\u0301', L'\u200b', L'\u0085', L'\t', L'\x7f'}) {
        EXPECT_EQ(shownColumns(unshown), 0) << static_cast<int>(unshown);
    }
}

TEST(WideCharacters, EachShowsAsItselfInTheColumnsItTakes) {
    Utf8Locale utf8;
    ScreenModel screen;
    screen.clear();
    screen.write("Café Noël 日本");
    EXPECT_EQ(row(screen, 1), ConsoleHarness::full("Café Noël 日本"));
    EXPECT_EQ(screen.column(), 15);
    EXPECT_EQ(screen.cell(1, 4).ch(), L'é');
    EXPECT_EQ(screen.cell(1, 11).ch(), L'日');
    EXPECT_TRUE(screen.cell(1, 12).rightHalf());
    EXPECT_EQ(screen.cell(1, 13).ch(), L'本');

    // Writing over one half of a wide character blanks its other half.
    screen.locate(1, 11);
    screen.write("x");
    EXPECT_EQ(row(screen, 1), ConsoleHarness::full("Café Noël x 本"));
    screen.locate(1, 14);
    screen.write("y");
    EXPECT_EQ(row(screen, 1), ConsoleHarness::full("Café Noël x  y"));

    // What cannot be shown in cells of its own is a "?", and so is a stray byte.
    screen.locate(2, 1);
    screen.write("e\u0301 \xff.");
    EXPECT_EQ(row(screen, 2), ConsoleHarness::full("e? ?."));
}

TEST(WideCharacters, AWideCharacterThatWouldStartInColumn80StartsTheNextRow) {
    Utf8Locale utf8;
    ScreenModel screen;
    screen.clear();
    screen.locate(3, 1);
    screen.write(std::string(79, '-') + "日本");
    EXPECT_EQ(row(screen, 3), std::string(79, '-') + " ");
    EXPECT_EQ(row(screen, 4), ConsoleHarness::full("日本"));
    EXPECT_EQ(screen.column(), 5);

    screen.locate(5, 1);
    screen.write(std::string(78, '-') + "日");
    EXPECT_EQ(row(screen, 5), std::string(78, '-') + "日");
    EXPECT_EQ(screen.column(), 81) << "full to column 80: the wrap waits for the next one";
}

// The fit rule counts columns: five letters of two bytes each fit in the last five.
TEST(WideCharacters, WriteFittedCountsColumnsNotBytes) {
    Utf8Locale utf8;
    ScreenModel screen;
    screen.clear();
    screen.locate(1, 76);
    screen.writeFitted("ééééé");
    EXPECT_EQ(row(screen, 1), std::string(75, ' ') + "ééééé");
    screen.locate(2, 76);
    screen.writeFitted("日本語");
    EXPECT_EQ(row(screen, 2), ConsoleHarness::full(""));
    EXPECT_EQ(row(screen, 3), ConsoleHarness::full("日本語"));
}

TEST(WideCharacters, ThePlainTextAfterTheProgramKeepsThem) {
    Utf8Locale utf8;
    ScreenModel screen;
    screen.clear();
    screen.write("> Café 日本");
    EXPECT_EQ(plainScreenText(screen), "> Café 日本\n");
}

// In the C locale nothing beyond ASCII can be shown: such bytes are "?", as they were.
TEST(WideCharacters, InTheCLocaleABeyondAsciiByteIsAQuestionMark) {
    ScreenModel screen;
    screen.clear();
    screen.write("Caf\xc3\xa9");
    EXPECT_EQ(row(screen, 1), ConsoleHarness::full("Caf??"));
}

TEST(WideCharacters, TheAnswerLineEditsWholeCharactersInTheirColumns) {
    Utf8Locale utf8;
    ConsoleHarness h;
    h.console.print("> ");
    h.keys.type("Café 日本");
    h.keys.press(K::Backspace); // the whole 本
    h.keys.press(K::Left);
    h.keys.type("ö");
    h.keys.press(K::Right);
    h.keys.type("!");
    h.keys.press(K::Home);
    h.keys.press(K::Delete);
    h.keys.press(K::Enter);
    EXPECT_EQ(h.console.readLine(), "afé ö日!");
    EXPECT_EQ(h.row(1), ConsoleHarness::full("> afé ö日!"));
}

TEST(WideCharacters, TheAnswerLineIgnoresWhatCannotBeShown) {
    Utf8Locale utf8;
    ConsoleHarness h;
    h.console.print("> ");
    h.keys.type("a");
    for (const wchar_t unshown : {L'\u0301', L'\u200b', L'\u0085', L'\x7f', L'\x1b'}) {
        h.keys.key(Key::character(unshown));
    }
    h.keys.line("b");
    EXPECT_EQ(h.console.readLine(), "ab");
    EXPECT_EQ(h.row(1), ConsoleHarness::full("> ab"));
}

// Typed from column 78: the second wide character cannot start in column 80, so it
// starts the next row; taken back, it leaves both rows as they were.
TEST(WideCharacters, AWideAnswerRunsOnToTheNextRowWhole) {
    Utf8Locale utf8;
    ConsoleHarness h;
    h.console.locate(10, 76);
    h.console.print("> ");
    h.keys.type("日本");
    h.keys.press(K::Left);
    h.keys.press(K::Right);
    h.keys.press(K::Backspace);
    h.keys.press(K::Enter);
    EXPECT_EQ(h.console.readLine(), "日");
    EXPECT_EQ(h.row(10), ConsoleHarness::full(std::string(75, ' ') + "> 日"));
    EXPECT_EQ(h.row(11), ConsoleHarness::full(""));
}

TEST(WideCharacters, AnAnswerTakes255CharactersHoweverManyBytesTheyNeed) {
    Utf8Locale utf8;
    ConsoleHarness h;
    std::string typed;
    for (int i = 0; i < 256; ++i) {
        typed += "é";
    }
    h.keys.line(typed);
    EXPECT_EQ(h.console.readLine(), typed.substr(0, 2 * 255));
}

// A text answer takes them; a number is read as before.
TEST(WideCharacters, TextAnswersTakeThemAndNumbersAreReadAsBefore) {
    Utf8Locale utf8;
    ConsoleHarness h;
    h.keys.line("Café Noël");
    h.keys.line("5€");
    h.keys.line("5");
    EXPECT_EQ(askText(h.console, "> "), "Café Noël");
    EXPECT_EQ(askNumber(h.console, "> ").value(), 5.0f);
    EXPECT_EQ(h.row(4), ConsoleHarness::full("Redo from start"));
    EXPECT_EQ(answerValue("12日本").value(), 12.0f);
}

} // namespace
} // namespace responda::testing
