#include "engine/reorder.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

MailingAnalysis adOf(float paidOrders, float netProfit, float reorderDollars) {
    MailingAnalysis m;
    m.evaluation.paidOrders = paidOrders;
    m.evaluation.netProfit = netProfit;
    m.evaluation.profitMagnitude = netProfit < 0 ? -netProfit : netProfit;
    m.spaceAd.reorder.reorderDollars = reorderDollars;
    return m;
}

BusinessDefaults halfMargin() {
    BusinessDefaults d{};
    d.profitMarginShare = 0.5f;
    return d;
}

TEST(Reorder, ALossNotCoveredNamesTheReorderSalesThatWouldCoverIt) {
    const ReorderRun run = reorderOf(adOf(100, -1000, 600), halfMargin());
    EXPECT_EQ(run.reorder.reorderProfit.value(), 300.0f);
    EXPECT_EQ(run.reorder.reorderNet.value(), 700.0f);
    EXPECT_EQ(run.reorder.lifetimeProfit.value(), -700.0f);
    EXPECT_EQ(run.reorder.reorderBreakevenSales.value(), 2000.0f);
    EXPECT_EQ(run.reorder.lifetimeProfitPerCustomer.value(), -7.0f);
}

TEST(Reorder, WithNoPaidOrdersEachReorderDollarIsACustomer) {
    const ReorderRun run = reorderOf(adOf(0, 200, 400), halfMargin());
    EXPECT_EQ(run.paidOrders.value(), 400.0f);
    EXPECT_EQ(run.reorder.averageReorder.value(), 1.0f);
    EXPECT_EQ(run.reorder.lifetimeProfit.value(), 400.0f);
}

TEST(Reorder, NoPaidOrdersAndNoReorderDollarsFailsWithTheProfitWorkedOut) {
    try {
        MailingAnalysis m = adOf(0, -50, 0);
        m.spaceAd.reorder.reorderProfit = 5;  // from an earlier analysis: worked out again
        m.spaceAd.reorder.averageReorder = 7; // not reached: stays
        (void)reorderOf(m, halfMargin());
        FAIL() << "no failure";
    } catch (const FailedPartWay<ReorderRun>& failure) {
        EXPECT_EQ(failure.kind(), CalculationFailure::Kind::DivisionByZero);
        EXPECT_EQ(failure.reached().reorder.reorderProfit.value(), 0.0f);
        EXPECT_EQ(failure.reached().reorder.averageReorder.value(), 7.0f);
    }
}

} // namespace
} // namespace responda
