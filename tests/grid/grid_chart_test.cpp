// The chart's shape, on small grids made by hand.

#include "grid/grid_chart.hpp"
#include "grid/hand_made_grid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

using testing::linesOf;
using testing::risingGrid;

TEST(Chart, PlainLettersDrawEachLineWithItsBreakevenOnTheZeroLine) {
    Grid grid = risingGrid(2, {0.5f, 1.0f, 2.0f, 2.5f});
    grid.columns[1].breakeven = {BreakevenCase::Reached, 4.0f}; // beyond the last row
    const std::vector<std::string> lines = linesOf(renderChart(grid, 40, ChartCharacters::Ascii));
    // From 0.5 to 2.5 across 29 columns: both lines cross zero at 1.5, in column 14.
    const std::vector<std::string> expected = {
        "Profit or loss of the mailing",
        " $40,000+                            b b",
        "        |                          bb",
        "        |                        bb",
        "        |                      bb",
        "        |                    bb   aaaa a",
        "        |                  bbaaaaa",
        "        |                bbaa",
        "      $0+-------------aAb-------------",
        "        |         aaabb",
        "        |      aaa bb",
        "        |  aaaa  bb",
        "        |aa    bb",
        "        |    bb",
        "        |  bb",
        "-$40,000+bb",
        "        ++------+-------------+------+",
        "         0.5    1             2    2.5",
        "                            response %",
        "",
        " a  $40.00   breakeven 1.5000 percent, marked A",
        " b  $41.00   breakeven 4.0000 percent (off the chart)",
    };
    EXPECT_EQ(lines, expected);
}

// Past 26 columns the capitals are the lines' own letters (column 27 is drawn with A):
// each breakeven is marked with its line's letter, so that no two marks are alike.
TEST(Chart, PlainLettersMarkEveryBreakevenApartBeyondTwentySixColumns) {
    const Grid grid = risingGrid(40, {1.0f, 2.0f});
    const std::string chart = renderChart(grid, 100, ChartCharacters::Ascii);
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        const std::string mark = std::string(1, chartMarker(c));
        const std::string legend = " " + mark + "  $" + std::to_string(40 + c) + ".00   ";
        EXPECT_NE(chart.find(legend + "breakeven 1.5000 percent, marked " + mark + "\n"),
                  std::string::npos)
            << legend;
    }
    EXPECT_EQ(chart.find("marked *"), std::string::npos) << chart;
}

TEST(Chart, UnderUnicodeBrailleLinesAreLabelledAtTheirEndsWithinTheWidth) {
    const Grid grid = risingGrid(3, {0.5f, 1.0f, 3.0f});
    const std::string chart = renderChart(grid, 60, ChartCharacters::Unicode);
    const std::vector<std::string> lines = linesOf(chart);
    std::size_t braille = 0;
    for (const std::string& line : lines) {
        std::size_t characters = 0;
        for (unsigned char byte : line) {
            characters += (byte & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LE(characters, 60u) << line;
        braille += line.find("\xE2\xA0") != std::string::npos ||
                           line.find("\xE2\xA1") != std::string::npos ||
                           line.find("\xE2\xA2") != std::string::npos ||
                           line.find("\xE2\xA3") != std::string::npos
                       ? 1
                       : 0;
    }
    EXPECT_GE(braille, 10u);
    // The zero line is dashed, each line ends with its letter, and the frame is drawn.
    EXPECT_NE(chart.find("$0┤┄"), std::string::npos);
    for (const char* end : {" a\n", " b\n", " c\n"}) {
        EXPECT_NE(chart.find(end), std::string::npos) << end;
    }
    EXPECT_NE(chart.find("└┬"), std::string::npos);
    EXPECT_EQ(chart.find('|'), std::string::npos);
}

} // namespace
} // namespace responda
