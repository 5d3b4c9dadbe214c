/*
 * Checks how the numbers entered for an offer, together with the business defaults, become the
 * figures an analysis starts from. A price gives costs and a margin, while a rate, response or
 * return cost that was left out falls back to a default or to an earlier result. The tests build
 * their own entries and take the same defaults from someDefaults, so they share no state and can
 * run in any order.
 */
#include "engine/entry_figures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

// The fulfillment share is a fraction, while the two rates are in percent: 0.24 of a price of 50
// is 12, but 2.5 means 2.5 percent.
BusinessDefaults someDefaults() {
    BusinessDefaults d;
    d.fulfillmentShareOfPrice = 0.24f;
    d.unpaidPct = 2.5f;
    d.returnPct = 11;
    d.returnCostPerOrder = 2;
    return d;
}

TEST(FiguresFromPrice, WorkEachFigureFromTheOnesBefore) {
    OfferEntry entry;
    entry.quantityMailed = 100000;
    entry.costPerThousand = 450;
    entry.sellingPrice = 50;
    entry.collectionCost = 2.6f;
    // 100000 pieces at 450 a thousand cost 45000. Fulfillment is 0.24 * 50 = 12, an unpaid order
    // costs that 12 plus 2.6 for collection, and the margin is 50 - 12 = 38.
    const PriceFigures f = figuresFromPrice(entry, someDefaults(), DefaultRates::WhenNoneEntered);
    EXPECT_EQ(f.mediaCost.value(), 45000.0f);
    EXPECT_EQ(f.fulfillmentCost.value(), 12.0f);
    EXPECT_FLOAT_EQ(f.unpaidOrderCost.value(), 14.6f);
    EXPECT_EQ(f.unpaidRatePct.value(), 2.5f);
    EXPECT_EQ(f.returnRatePct.value(), 11.0f);
    EXPECT_EQ(f.marginPerOrder.value(), 38.0f);
}

TEST(FiguresFromPrice, TakeTheDefaultRatesOnlyWhenNoneWereEntered) {
    struct Case {
        std::string name;
        float unpaidPct, returnPct;
        DefaultRates defaultRates;
        float expectedUnpaid, expectedReturn;
    };
    // One entered rate keeps both defaults out: with 3 percent unpaid, the return rate stays 0
    // instead of becoming 11.
    const std::vector<Case> cases = {
        {"none entered", 0, 0, DefaultRates::WhenNoneEntered, 2.5f, 11},
        {"an unpaid rate", 3, 0, DefaultRates::WhenNoneEntered, 3, 0},
        {"a return rate", 0, 4, DefaultRates::WhenNoneEntered, 0, 4},
        {"handed over at 0", 0, 0, DefaultRates::Never, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferEntry entry;
        entry.unpaidRatePct = c.unpaidPct;
        entry.returnRatePct = c.returnPct;
        const PriceFigures f = figuresFromPrice(entry, someDefaults(), c.defaultRates);
        EXPECT_EQ(f.unpaidRatePct.value(), c.expectedUnpaid);
        EXPECT_EQ(f.returnRatePct.value(), c.expectedReturn);
    }
}

TEST(RestoredRates, AreTheWorkedOutRatesElseTheDefaults) {
    OfferEntry worked;
    worked.restoreUnpaidPct = 4;
    worked.restoreReturnPct = 6;
    const RestoredRates own = restoredRates(worked, someDefaults());
    EXPECT_EQ(own.unpaidRatePct.value(), 4.0f);
    EXPECT_EQ(own.returnRatePct.value(), 6.0f);

    const RestoredRates defaults = restoredRates(OfferEntry{}, someDefaults());
    EXPECT_EQ(defaults.unpaidRatePct.value(), 2.5f);
    EXPECT_EQ(defaults.returnRatePct.value(), 11.0f);

    // Results entered with no unpaids or returns restore those zeros.
    OfferEntry allPaid;
    // Paid orders mark the results as entered. The empty entry above has the same zero rates but
    // gets the defaults.
    allPaid.paidOrdersEntered = 500;
    const RestoredRates zeros = restoredRates(allPaid, someDefaults());
    EXPECT_EQ(zeros.unpaidRatePct.value(), 0.0f);
    EXPECT_EQ(zeros.returnRatePct.value(), 0.0f);
}

TEST(ResponseUnderEvaluation, TakesTheLastRuleThatApplies) {
    struct Case {
        std::string name;
        float typed, actual;
        float expected;
    };
    const std::vector<Case> cases = {
        {"nothing typed", 0, 0, 1.5f},
        {"typed", 2, 0, 2},
        {"actual", 0, 3, 3},
        {"typed and actual", 2, 3, 3},
        {"typed below 0", -1, 0, 0.7f}, // the response as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferEntry entry;
        entry.typedResponsePct = c.typed;
        entry.actualResponsePct = c.actual;
        AnalysisResults previous;
        // The two earlier responses differ, so the result shows which one was used: breakeven for
        // 0, the previous response for -1.
        previous.responsePct = 0.7f;
        previous.breakeven.responsePct = 1.5f;
        EXPECT_EQ(responseUnderEvaluation(entry, previous).value(), c.expected);
    }
}

TEST(ReturnCostInUse, GoesBackToTheDefaultAtOrBelowZero) {
    const BusinessDefaults d = someDefaults();
    EXPECT_EQ(returnCostInUse(3.5f, d).value(), 3.5f);
    EXPECT_EQ(returnCostInUse(0, d).value(), 2.0f);
    EXPECT_EQ(returnCostInUse(-1, d).value(), 2.0f);
}

} // namespace
} // namespace responda
