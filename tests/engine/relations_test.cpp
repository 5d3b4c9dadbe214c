/*
 * Checks the single formulas around the solve against figures worked independently. The card
 * shares are taken over into an entry and then solved, so that their effect on the breakeven is
 * seen as well; the other relations are called directly with plain numbers.
 */
#include "engine/relations.hpp"
#include "engine/worked_example.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace responda {
namespace {

using testing::Analysis;
using testing::closedFormBreakeven;
using testing::workedExample;

TEST(DefaultCardShares, AreTakenUntilTheUserSetsThem) {
    BusinessDefaults defaults;
    defaults.cardSalesShare = 0.55f;
    defaults.cardPremiumShare = 0.04f;

    Analysis unset = workedExample();
    // The worked example marks both card figures as set by the user, so the flags must be cleared
    // before the defaults can apply. The shares are kept in the entry before the solve, which
    // reads them there.
    unset.entry.cardSalesPctSet = false;
    unset.entry.cardPremiumPctSet = false;
    keepResults(unset.entry, cardSharesOfSolve(unset.entry, defaults));
    solve(unset);
    EXPECT_EQ(unset.entry.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(unset.entry.cardPremiumShare.value(), 0.04f);
    const double withCardPremium =
        static_cast<double>(closedFormBreakeven({1000, 450, 50, 12.5f, 5, 3, 5, 4, 0.55f, 0.04f}));
    // The premium takes 2.2 percent off the price and moves the breakeven from about 13.583 to
    // about 14.006 orders.
    EXPECT_NEAR(unset.results.breakeven.orders.value(), withCardPremium, 1e-4);

    // A share the user set to 0 stays 0.
    Analysis set = workedExample();
    keepResults(set.entry, cardSharesOfSolve(set.entry, defaults));
    solve(set);
    EXPECT_EQ(set.entry.cardSalesShare.value(), 0.0f);
    EXPECT_EQ(set.entry.cardPremiumShare.value(), 0.0f);
}

// Each formula as written, worked in extended precision and stored once.
TEST(Relations, WorkOutEachFigureAsWritten) {
    BusinessDefaults d{};
    d.fulfillmentShareOfPrice = 0.24f;
    EXPECT_EQ(
        fulfillmentCostFromPrice(41.99f, d).value(),
        static_cast<float>(static_cast<long double>(41.99f) * static_cast<long double>(0.24f)));
    EXPECT_EQ(grossSalesFromPaidRevenue(910, 91).value(), 1000.0f);
    EXPECT_EQ(mediaCostOf(250000, 377.7f).value(),
              static_cast<float>(250000.0L / 1000 * static_cast<long double>(377.7f)));
    // With no paid share the division is reported as a failure instead of giving an infinite
    // figure.
    EXPECT_THROW(grossSalesFromPaidRevenue(910, 0), CalculationFailure);
    EXPECT_EQ(fractionOfPercent(1.92f).value(),
              static_cast<float>(static_cast<long double>(1.92f) / 100));
    EXPECT_EQ(percentOfFraction(0.0192f).value(),
              static_cast<float>(static_cast<long double>(0.0192f) * 100));
}

// The paid orders come from the initial orders before these are raised to one.
TEST(Relations, BreakevenCountsShownRaiseTheOrdersToOneAfterThePaidOrders) {
    // 0.05 percent of 1000 is half an order, shown as 1, yet the paid orders are 90 percent of the
    // half, 0.45, and not 0.9.
    const BreakevenCountsShown counts = breakevenCountsShown(0.05f, 1000, 90);
    EXPECT_EQ(counts.orders.value(), 1.0f);
    EXPECT_EQ(counts.paidOrders.value(), static_cast<float>(0.9L * 0.5L));
    const BreakevenCountsShown many = breakevenCountsShown(1.5f, 1000, 90);
    EXPECT_EQ(many.orders.value(), 15.0f);
    EXPECT_EQ(many.paidOrders.value(), 13.5f);
}

} // namespace
} // namespace responda
