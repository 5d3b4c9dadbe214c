/*
 * Pins down the cursor and wrapping rules of the screen model by writing text and reading back
 * rows, cells and the cursor. Positions count from 1, and the column may stand at 81 while a full
 * row waits for its next character. Wrapping, fitted writes, line ends and erasing are each tried
 * on that waiting state. The scrolling tests label the rows first, so that a moved row can be told
 * from one that stayed.
 */
#include "console/screen_model.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

// Pads with spaces to the screen width, since a row is read back at full width; an empty text
// gives a blank row. Text longer than a row would be cut, not wrapped.
std::string fullRow(std::string text) {
    text.resize(ScreenModel::Columns, ' ');
    return text;
}

void expectCursor(const ScreenModel& screen, int row, int column) {
    EXPECT_EQ(screen.row(), row);
    EXPECT_EQ(screen.column(), column);
}

// A wrong row is reported and the loop goes on, but the first wrong colour ends this helper, so
// one fault does not report every cell. The calling test still continues.
void expectEveryCell(const ScreenModel& screen, std::uint8_t foreground, std::uint8_t background) {
    for (int r = 1; r <= ScreenModel::Rows; ++r) {
        EXPECT_EQ(screen.rowText(r), fullRow("")) << "row " << r;
        for (int c = 1; c <= ScreenModel::Columns; ++c) {
            ASSERT_EQ(screen.cell(r, c).foreground(), foreground) << r << "," << c;
            ASSERT_EQ(screen.cell(r, c).background(), background) << r << "," << c;
        }
    }
}

// Labels every row with its number, so a scroll shows which rows moved.
void labelRows(ScreenModel& screen) {
    // The labels are too short to reach column 80, so labelling itself never scrolls. The cursor
    // ends on the last row, so callers place it again before they act.
    for (int r = 1; r <= ScreenModel::Rows; ++r) {
        screen.locate(r, 1);
        screen.write("r" + std::to_string(r));
    }
}

TEST(ScreenModel, FirstClearKeepsTheConsoleColoursLaterClearsPaintTheNewOnes) {
    ScreenModel screen;
    screen.locate(9, 9);
    screen.write("left over");
    screen.clear();
    expectEveryCell(screen, 7, 0);
    expectCursor(screen, 1, 1);

    // Set only after the first clear, so the 7 on 0 checked above comes from the model's starting
    // colours.
    screen.setColours(15, 1);
    screen.locate(20, 40);
    screen.write("text");
    EXPECT_EQ(screen.cell(20, 40).foreground(), 15);
    EXPECT_EQ(screen.cell(20, 40).background(), 1);
    screen.clear();
    expectEveryCell(screen, 15, 1);
    expectCursor(screen, 1, 1);
}

TEST(ScreenModel, EraseToEndOfRowBlanksOnlyFromTheCursorOnInTheCurrentColours) {
    ScreenModel screen;
    screen.setColours(15, 1);
    labelRows(screen);
    screen.locate(4, 1);
    screen.write(std::string(80, 'x'));
    screen.locate(3, 2);
    screen.eraseToEndOfRow();
    EXPECT_EQ(screen.rowText(3), fullRow("r"));
    EXPECT_EQ(screen.rowText(4), std::string(80, 'x'));
    EXPECT_EQ(screen.rowText(2), fullRow("r2"));
    expectCursor(screen, 3, 2);
    EXPECT_EQ(screen.cell(3, 80).background(), 1);

    // Pending past column 80, the row has nothing left to erase.
    screen.locate(4, 80);
    // Fills column 80 and leaves the cursor at 81. An erase that clamped to column 80 would lose
    // the y, and one that wrapped first would blank r5.
    screen.write("y");
    screen.eraseToEndOfRow();
    EXPECT_EQ(screen.rowText(4), std::string(79, 'x') + "y");
    EXPECT_EQ(screen.rowText(5), fullRow("r5"));
}

TEST(ScreenModel, LocateThenWritePlacesTextAtOneBasedPositions) {
    ScreenModel screen;
    screen.locate(5, 10);
    screen.write("abc");
    EXPECT_EQ(screen.rowText(5), fullRow(std::string(9, ' ') + "abc"));
    expectCursor(screen, 5, 13);
    screen.locate(25, 80);
    screen.write("z");
    EXPECT_EQ(screen.cell(25, 80).ch(), 'z');
}

// From column 78, abc takes columns 78 to 80 and de takes 1 and 2 of row 4, which leaves the
// cursor in column 3.
TEST(ScreenModel, WritingPastColumn80ContinuesAtColumn1OfTheNextRow) {
    ScreenModel screen;
    screen.locate(3, 78);
    screen.write("abcde");
    EXPECT_EQ(screen.rowText(3), fullRow(std::string(77, ' ') + "abc"));
    EXPECT_EQ(screen.rowText(4), fullRow("de"));
    expectCursor(screen, 4, 3);
}

// One fitted write that starts on row 10. The text stays there if startColumn + length - 1 is at
// most 80: six characters from 75 end at 80, from 76 at 81.
struct FitCase {
    int startColumn;
    std::string text;
    int expectedRow; // where the text's first character lands
    int expectedColumn;
};

class WriteFitted : public ::testing::TestWithParam<FitCase> {};

TEST_P(WriteFitted, MovesALiteralRunningPastColumn80ToTheNextRow) {
    const FitCase& c = GetParam();
    ScreenModel screen;
    screen.locate(10, c.startColumn);
    screen.writeFitted(c.text);
    EXPECT_EQ(screen.cell(c.expectedRow, c.expectedColumn).ch(), c.text.front());
    const bool moved = c.expectedRow != 10;
    // A text that stays leaves row 10 filled, so the blank row is checked only after a move.
    if (moved) {
        EXPECT_EQ(screen.rowText(10), fullRow("")) << "nothing of a moved text stays behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFitted,
    ::testing::Values(FitCase{75, "abcdef", 10, 75},            // ends exactly in column 80
                      FitCase{76, "abcdef", 11, 1},             // one too many: whole to next row
                      FitCase{80, "ab", 11, 1},                 // even from the last column
                      FitCase{1, std::string(85, 'x'), 10, 1},  // at column 1 it is not moved
                      FitCase{2, std::string(85, 'x'), 11, 1}), // longer than a row, moved once
    [](const auto& testCase) {
        // Test names may hold only letters, digits and underscores and must differ; start column
        // and length together tell the cases apart.
        return "Column" + std::to_string(testCase.param.startColumn) + "Length" +
               std::to_string(testCase.param.text.size());
    });

// The full row leaves the cursor at 81, so the fitted write must take the waiting wrap as its
// move; doing both would put the text on row 6.
TEST(ScreenModel, WriteFittedAfterAFullRowStartsTheNextRowWithoutABlankOne) {
    ScreenModel screen;
    screen.locate(4, 1);
    screen.write(std::string(80, '-'));
    screen.writeFitted("next");
    EXPECT_EQ(screen.rowText(5), fullRow("next"));
}

// Same start and text as the fitted case from column 76, but here only the f goes on to row 11.
TEST(ScreenModel, APlainWriteIsSplitWhereWriteFittedWouldMove) {
    ScreenModel screen;
    screen.locate(10, 76);
    screen.write("abcdef");
    EXPECT_EQ(screen.rowText(10), fullRow(std::string(75, ' ') + "abcde"));
    EXPECT_EQ(screen.rowText(11), fullRow("f"));
}

TEST(ScreenModel, ALineOfExactly80CharactersThenEndLineLeavesNoBlankRow) {
    ScreenModel screen;
    screen.locate(6, 1);
    screen.write(std::string(80, '='));
    expectCursor(screen, 6, 81); // the wrap waits for the next character
    screen.endLine();
    expectCursor(screen, 7, 1);
    screen.write("below");
    EXPECT_EQ(screen.rowText(6), fullRow(std::string(80, '=')));
    EXPECT_EQ(screen.rowText(7), fullRow("below"));
}

// The parameter is the row the cursor stands on when the line ends; both rows must give the same
// result.
class EndLineAtTheBottom : public ::testing::TestWithParam<int> {};

TEST_P(EndLineAtTheBottom, ScrollsRows1To24AndLeavesTheCursorOnRow24) {
    ScreenModel screen;
    screen.clear();
    labelRows(screen);
    // Changed after the labels are written, so only the row that the scroll brings in can have
    // background 1.
    screen.setColours(15, 1);
    screen.locate(GetParam(), 7);
    screen.endLine();
    expectCursor(screen, 24, 1);
    EXPECT_EQ(screen.scrollCount(), 1u);
    // Each row now shows the label from below it: row 1 holds r2, row 23 holds r24, and r1 is
    // gone.
    for (int r = 1; r <= 23; ++r) {
        EXPECT_EQ(screen.rowText(r), fullRow("r" + std::to_string(r + 1)));
    }
    EXPECT_EQ(screen.rowText(24), fullRow(""));
    EXPECT_EQ(screen.cell(24, 1).background(), 1) << "the new row takes the current colours";
    EXPECT_EQ(screen.rowText(25), fullRow("r25"));
}

INSTANTIATE_TEST_SUITE_P(Rows, EndLineAtTheBottom, ::testing::Values(24, 25),
                         [](const auto& testCase) {
                             return "Row" + std::to_string(testCase.param);
                         });

// Row 23 is the last row from which a line end only moves the cursor.
TEST(ScreenModel, EndLineAboveRow24DoesNotScroll) {
    ScreenModel screen;
    labelRows(screen);
    screen.locate(23, 5);
    screen.endLine();
    expectCursor(screen, 24, 1);
    EXPECT_EQ(screen.scrollCount(), 0u);
    EXPECT_EQ(screen.rowText(1), fullRow("r1"));
}

TEST(ScreenModel, Row25NeverScrollsEvenWhenTextWrapsOffIt) {
    ScreenModel screen;
    labelRows(screen);
    screen.locate(25, 1);
    // The 80 a's fill row 25 without scrolling; the b then scrolls rows 1 to 24 up by one and
    // lands in column 1 of the emptied row 24.
    screen.write(std::string(80, 'a') + "b");
    EXPECT_EQ(screen.rowText(25), fullRow(std::string(80, 'a')));
    EXPECT_EQ(screen.rowText(24), fullRow("b"));
    EXPECT_EQ(screen.rowText(23), fullRow("r24"));
    EXPECT_EQ(screen.rowText(1), fullRow("r2"));
    expectCursor(screen, 24, 2);
}

} // namespace
} // namespace responda
