/*
 * Checks the figures derived from a catalog's counts and dollar totals against one example worked
 * by hand, then the inputs at the edges: returns above the orders, which give zero, and zero
 * answers, which throw CalculationFailure.
 */
#include "engine/catalog_cash.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

// The braces zero the other defaults, so only the fulfillment share is set: 0.24 of the price of
// 25 gives the cost of 6 expected below.
BusinessDefaults normalisedDefaults() {
    BusinessDefaults d{};
    d.fulfillmentShareOfPrice = 0.24f;
    return d;
}

// 1000 pieces at 450, 40 orders, $1000 ordered, $850 paid, $50 returned.
constexpr CatalogCashAnswers worked{1000, 450, 40, 1000, 850, 50};

TEST(CatalogCashFigures, WorksOutTheRatesOrdersAndPriceFromTheDollars) {
    const CatalogCashFigures f = catalogCashFigures(worked, normalisedDefaults(), 2.6f);
    // 50 of 1000 dollars returned is 5 percent, and 1000 - 850 - 50 leaves 100 unpaid, or 10
    // percent.
    EXPECT_FLOAT_EQ(f.returnRatePct.value(), 5);
    EXPECT_FLOAT_EQ(f.unpaidDollars.value(), 100);
    EXPECT_FLOAT_EQ(f.unpaidRatePct.value(), 10);
    EXPECT_FLOAT_EQ(f.paidDollarPct.value(), 85);
    // The dollar rates carry over to the 40 orders: 5 percent is 2 returned, 85 percent is 34
    // paid.
    EXPECT_FLOAT_EQ(f.returnedOrders.value(), 2);
    EXPECT_FLOAT_EQ(f.paidOrders.value(), 34);
    EXPECT_FLOAT_EQ(f.actualResponsePct.value(), 4);
    EXPECT_FLOAT_EQ(f.paidRatePct.value(), 85);
    EXPECT_FLOAT_EQ(f.unpaidReturnedPct.value(), 15);
    EXPECT_FLOAT_EQ(f.sellingPrice.value(), 25);
    EXPECT_FLOAT_EQ(f.fulfillmentCost.value(), 6);
    // The fulfillment cost of 6 plus the 2.6 passed in.
    EXPECT_FLOAT_EQ(f.unpaidOrderCost.value(), 8.6f);
    EXPECT_FLOAT_EQ(f.mediaCost.value(), 450);
    EXPECT_FLOAT_EQ(f.marginPerOrder.value(), 19);
}

// More dollars returned than ordered count no returned orders.
TEST(CatalogCashFigures, ReturnedOrdersBeyondTheOrdersCountNone) {
    // 1500 of 1000 dollars is 150 percent, which would make 60 returned orders out of 40.
    const CatalogCashAnswers overReturned{1000, 450, 40, 1000, 850, 1500};
    EXPECT_EQ(catalogCashFigures(overReturned, normalisedDefaults(), 0).returnedOrders.value(), 0);
}

TEST(CatalogCashFigures, FailsWithoutDollarsOrdersOrPaidOrders) {
    struct Case {
        const char* name;
        CatalogCashAnswers answers;
    };
    const Case cases[] = {
        {"no dollars ordered", {1000, 450, 40, 0, 0, 0}},
        {"no pieces", {0, 450, 40, 1000, 850, 50}},
        {"no orders", {1000, 450, 0, 1000, 850, 50}},
        {"nothing paid", {1000, 450, 40, 1000, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(catalogCashFigures(c.answers, normalisedDefaults(), 0), CalculationFailure);
    }
}

} // namespace
} // namespace responda
