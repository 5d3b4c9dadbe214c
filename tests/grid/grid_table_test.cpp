// The table's blocks and notes, on small grids made by hand.

#include "grid/hand_made_grid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

using testing::linesOf;
using testing::risingGrid;
using testing::tableText;

// Twelve columns are too wide for either width, so the table must be split. Headings are counted
// by the lines that begin with the row label, one for each block.
TEST(Table, AWideGridIsSplitIntoBlocksThatEachFit) {
    const Grid grid = risingGrid(12, {0.5f, 1.0f, 3.0f});
    for (int width : {80, 50}) {
        const std::vector<std::string> lines = linesOf(tableText(grid, width));
        int headings = 0;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << line;
            if (line.starts_with("response %")) {
                ++headings;
            }
        }
        const std::string table = tableText(grid, width);
        for (int c = 0; c < 12; ++c) {
            const std::string heading = "$" + std::to_string(40 + c) + ".00";
            // Equal first and last positions mean that a price heads one column only, in one
            // block. They are also equal when the heading is absent, which the next check rules
            // out.
            EXPECT_EQ(table.find(heading), table.rfind(heading)) << heading;
            EXPECT_NE(table.find(heading), std::string::npos) << heading;
        }
        // Each block repeats the row labels and the breakeven row.
        EXPECT_GT(headings, 1);
        // A block has five lines: the heading, three responses and the breakeven. One empty line
        // parts it from the next, so two blocks make 2 * 5 + 1 = 11 lines.
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(headings * 5 + headings - 1));
    }
}

TEST(Table, FiguresLineUpWithTheBracketedLosses) {
    // The cells are (0.5 - 1.5) * 20000 = -20000 and (3 - 1.5) * 20000 = 30000. The last digits
    // stand in the same column, and the closing bracket goes one place beyond them.
    const std::vector<std::string> lines = linesOf(tableText(risingGrid(1, {0.5f, 3.0f}), 80));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "response %    $40.00");
    EXPECT_EQ(lines[1], "       0.5  ($20,000)");
    EXPECT_EQ(lines[2], "         3   $30,000");
    EXPECT_EQ(lines[3], " breakeven    1.5000");
}

TEST(Table, NotesExplainOnlyTheWordsThatAppear) {
    // One column gets a breakeven that reads "never" and another an empty cell that reads "error",
    // so just those two notes may follow. The plain grid at the end has neither, and no colon at
    // all.
    Grid grid = risingGrid(3, {1.0f, 2.0f});
    grid.columns[0].breakeven = {BreakevenCase::PriceNotAboveFulfillment};
    grid.columns[2].cells[1].reset();
    const std::string table = tableText(grid, 80);
    EXPECT_NE(table.find("never: "), std::string::npos);
    EXPECT_NE(table.find("error: "), std::string::npos);
    EXPECT_EQ(table.find("impossible"), std::string::npos);
    EXPECT_EQ(table.find("no hope"), std::string::npos);
    EXPECT_EQ(tableText(risingGrid(3, {1.0f}), 80).find(':'), std::string::npos);
}

} // namespace
} // namespace responda
