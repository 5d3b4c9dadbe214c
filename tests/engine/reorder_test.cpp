/*
 * Adds the profit on reorders to an ad's result and checks the lifetime figures. Small builders
 * make the reorder dollars, the evaluated ad and a 50 percent margin, and reorderOf combines them;
 * when it fails, the exception carries what was worked out so far.
 */
#include "engine/reorder.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

Evaluation adOf(float paidOrders, float netProfit) {
    Evaluation ad;
    ad.paidOrders = paidOrders;
    ad.netProfit = netProfit;
    // Signed profit and magnitude are filled together, so a loss of 1000 gives -1000 and 1000.
    ad.profitMagnitude = netProfit < 0 ? -netProfit : netProfit;
    return ad;
}

ReorderFigures reorderDollars(float dollars) {
    ReorderFigures r;
    r.reorderDollars = dollars;
    return r;
}

BusinessDefaults halfMargin() {
    BusinessDefaults d{};
    d.profitMarginShare = 0.5f;
    return d;
}

TEST(Reorder, ALossNotCoveredNamesTheReorderSalesThatWouldCoverIt) {
    // Half of 600 is 300, which leaves 700 of the loss, or 7 for each of 100 customers. Covering
    // all 1000 takes sales of 2000.
    const ReorderRun run = reorderOf(reorderDollars(600), adOf(100, -1000), halfMargin());
    EXPECT_EQ(run.reorder.reorderProfit.value(), 300.0f);
    EXPECT_EQ(run.reorder.reorderNet.value(), 700.0f);
    EXPECT_EQ(run.reorder.lifetimeProfit.value(), -700.0f);
    EXPECT_EQ(run.reorder.reorderBreakevenSales.value(), 2000.0f);
    EXPECT_EQ(run.reorder.lifetimeProfitPerCustomer.value(), -7.0f);
}

TEST(Reorder, WithNoPaidOrdersEachReorderDollarIsACustomer) {
    // The 400 dollars serve as the count of customers, and 200 plus half of 400 makes 400.
    const ReorderRun run = reorderOf(reorderDollars(400), adOf(0, 200), halfMargin());
    EXPECT_EQ(run.paidOrders.value(), 400.0f);
    EXPECT_EQ(run.reorder.averageReorder.value(), 1.0f);
    EXPECT_EQ(run.reorder.lifetimeProfit.value(), 400.0f);
}

TEST(Reorder, NoPaidOrdersAndNoReorderDollarsFailsWithTheProfitWorkedOut) {
    try {
        // With no orders the count falls back to the dollars, here also 0, so the average has
        // nothing to divide by.
        ReorderFigures earlier = reorderDollars(0);
        earlier.reorderProfit = 5;  // from an earlier analysis: worked out again
        earlier.averageReorder = 7; // not reached: stays
        (void)reorderOf(earlier, adOf(0, -50), halfMargin());
        FAIL() << "no failure";
    } catch (const FailedPartWay<ReorderRun>& failure) {
        EXPECT_EQ(failure.kind(), CalculationFailure::Kind::DivisionByZero);
        EXPECT_EQ(failure.reached().reorder.reorderProfit.value(), 0.0f);
        EXPECT_EQ(failure.reached().reorder.averageReorder.value(), 7.0f);
    }
}

} // namespace
} // namespace responda
