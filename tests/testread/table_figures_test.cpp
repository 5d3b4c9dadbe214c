// The table of chances that a test beats the breakeven, cell by cell.

#include "testread/built_in_offer.hpp"
#include "testread/table_figures.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

TEST(TestFigures, TableCellsAreTheReadsProbabilities) {
    TableRequest request;
    request.mailed = {1000, 5000};
    request.responses = {{"0", 0.0}, {"2", 2.0}, {"100", 100.0}};
    const ProbabilityTable table = probabilityTable(request, builtInOffer());
    ASSERT_EQ(table.cells.size(), 2u);
    ASSERT_EQ(table.cells[1].size(), 3u);
    EXPECT_DOUBLE_EQ(table.cells[1][1],
                     readTest(readOf(5000, 100), builtInOffer()).probabilityAboveBreakeven);
    EXPECT_LT(table.cells[0][1], table.cells[1][1]); // a larger test is surer
    EXPECT_LT(table.cells[1][0], 1e-12);
    EXPECT_GT(table.cells[0][2], 1.0 - 1e-12);
}

TEST(TestFigures, WithoutABreakevenNoCellHasAChance) {
    ProbabilityTable table =
        probabilityTable({{5000}, {{"50", 50.0}}, {"0", 0.0}}, offerWithoutBreakeven());
    EXPECT_EQ(table.cells[0][0], 0.0);
}

} // namespace
} // namespace responda
