/*
 * Checks how figures, breakevens and column headings are turned into text. Cells and breakevens
 * have two forms: a CSV form of bare digits or a single word, and a shown form with dollar or
 * percent signs, thousands separators and brackets round a loss. The analysis changes the shown
 * form, and for a breakeven the CSV form too. Each test walks through values and compares the
 * exact strings.
 */
#include "grid/grid_text.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

constexpr auto Quick = OfferAnalysis::QuickCheck;
constexpr auto Space = OfferAnalysis::SpaceAd;

struct Reading {
    OfferAnalysis analysis;
    GridFigure figure;
    float value;
    const char* csv;
    const char* shown;
};

// Money to the cent with halves away from zero, as the pictures round; for people the
// screens' own pictures, whole dollars for a mailing's profit, cents for an ad's, a
// loss in brackets.
TEST(CellTexts, ReadAsTheScreensRoundAndShowThem) {
    // Several rows are picked for their rounding. 123456.5 and 0.125 are exact halves in a float
    // and go up, to $123,457 and 0.13. The float nearest -12345.675 lies slightly nearer zero and
    // gives -12345.67, while the one nearest -9.835 lies slightly beyond and gives -9.84. A loss
    // that rounds to nothing loses its minus sign in CSV but keeps its brackets when shown.
    const Reading readings[] = {
        {Quick, GridFigure::Profit, 17007.0f, "17007.00", "$17,007"},
        {Quick, GridFigure::Profit, -1318.4f, "-1318.40", "($1,318)"},
        {Quick, GridFigure::Profit, 123456.5f, "123456.50", "$123,457"},
        {Quick, GridFigure::Profit, -0.004f, "0.00", "($0)"},
        {Quick, GridFigure::Profit, 0.125f, "0.13", "$0"},
        {Space, GridFigure::Profit, 2250.0f, "2250.00", "$2,250.00"},
        {Space, GridFigure::Profit, -12345.675f, "-12345.67", "($12,345.67)"},
        {Quick, GridFigure::Roi, 12.5f, "12.500", "12.500%"},
        {Quick, GridFigure::Roi, -3.25f, "-3.250", "(3.250%)"},
        {Space, GridFigure::Roi, 0.0f, "0.000", "0.000%"},
        {Quick, GridFigure::PerOrder, 9.83f, "9.83", "$9.83"},
        {Quick, GridFigure::PerOrder, -9.835f, "-9.84", "($9.84)"},
        {Space, GridFigure::PerOrder, -1234.5f, "-1234.50", "($1,234.50)"},
        {Quick, GridFigure::CostPerOrder, 52.02f, "52.02", "$52.02"},
        {Quick, GridFigure::ProfitPerThousand, -312.05f, "-312.05", "($312.05)"},
        // Beyond the screens' pictures the picture widens: never their overflow mark.
        {Quick, GridFigure::Profit, -99999940608.0f, "-99999940608.00", "($99,999,940,608)"},
        {Space, GridFigure::Profit, 3.0e12f, "3000000053248.00", "$3,000,000,053,248.00"},
        {Quick, GridFigure::Roi, 123456.5f, "123456.500", "123456.500%"},
        {Quick, GridFigure::PerOrder, -5000.0f, "-5000.00", "($5000.00)"},
    };
    for (const Reading& r : readings) {
        EXPECT_EQ(csvCell(r.figure, r.value), r.csv) << r.value;
        EXPECT_EQ(shownCell(r.analysis, r.figure, r.value), r.shown) << r.value;
    }
}

TEST(CellTexts, BreakevenIsAResponseOrOrdersOrWhyThereIsNone) {
    struct Case {
        OfferAnalysis analysis;
        ColumnBreakeven breakeven;
        const char* csv;
        const char* shown;
    };
    // A Quick Check breaks even at a response with four decimals, a space ad at a whole number of
    // orders. The CSV form leaves out the thousands separator, since a comma would start a new
    // field, and folds the three reasons for having no breakeven into "none"; a failed calculation
    // stays apart as "error".
    const Case cases[] = {
        {Quick, {BreakevenCase::Reached, 1.45137f}, "1.4514", "1.4514"},
        {Quick, {BreakevenCase::Reached, 1799.5f}, "1799.5000", "1799.5000"},
        {Space, {BreakevenCase::Reached, 1234.0f}, "1234", "1,234"},
        {Quick, {BreakevenCase::PriceNotAboveFulfillment}, "none", "never"},
        {Space, {BreakevenCase::Impossible}, "none", "impossible"},
        {Quick, {BreakevenCase::BeyondReach}, "none", "no hope"},
        {Space, {BreakevenCase::Failed}, "error", "error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvBreakeven(c.analysis, c.breakeven), c.csv) << c.shown;
        EXPECT_EQ(shownBreakeven(c.analysis, c.breakeven), c.shown);
    }
}

TEST(CellTexts, HeadingsInDollars) {
    EXPECT_EQ(shownHeading(Quick, GridColumns::Price, 49.5f), "$49.50");
    EXPECT_EQ(shownHeading(Quick, GridColumns::Cost, 1450.0f), "$1,450.00");
    EXPECT_EQ(shownHeading(Space, GridColumns::Cost, 12500.0f), "$12,500");
    // A float cannot hold 999999999; the nearest one is 1000000000, and the heading shows the
    // value held.
    EXPECT_EQ(shownHeading(Quick, GridColumns::Cost, 999999999.0f), "$1,000,000,000.00");
}

} // namespace
} // namespace responda
