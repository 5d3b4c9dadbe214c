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
    const TestOffer offer = builtInOffer();
    const ProbabilityTable table(request, offer);
    EXPECT_DOUBLE_EQ(table.cell(1, 1),
                     readTest(readOf(5000, 100), offer).probabilityAboveBreakeven);
    EXPECT_LT(table.cell(0, 1), table.cell(1, 1)); // a larger test is surer
    EXPECT_LT(table.cell(1, 0), 1e-12);
    EXPECT_GT(table.cell(0, 2), 1.0 - 1e-12);
}

TEST(TestFigures, WithoutABreakevenNoCellHasAChance) {
    const TableRequest request{{5000}, {{"50", 50.0}}, {"0", 0.0}};
    const TestOffer offer = offerWithoutBreakeven();
    EXPECT_EQ(ProbabilityTable(request, offer).cell(0, 0), 0.0);
}

} // namespace
} // namespace responda
