/*
 * Checks the results screen shown once a number of orders is known: the breakeven wording, the
 * paid orders left after unpaids and returns, the totals and the profit per order. Rates, prices
 * and card figures are first set through the options menu, then a count of orders is typed, or F2
 * to use the breakeven. The breakeven comes from the solver and the evaluation from the orders, so
 * an ad without a breakeven still gets its totals. Each new count evaluates the same ad again.
 */
#include "model/codes.hpp"
#include "space_ad_fixture.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// Six rows shared by the tests that keep the cost at 1250 and the price at 50. The row after them
// is left to the test, because the breakeven lines start one row higher once there are unpaids or
// returns.
const std::vector<std::string> offerRows = {
    "",
    "",
    "  Cost of Space:   $1,250            Sales per order:      $50.00",
    "",
    "  Fulfillment cost:   $15.00          Margin per order:      $35.00",
    "",
};

// Costs are 1,250 of space and 100 * 15 of fulfillment, so 5,000 - 2,750 leaves 2,250, or 22.50 an
// order.
TEST(SpaceAdResults, HundredOrdersWithoutUnpaidsOrReturns) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "100"});
    std::vector<std::string> expected = offerRows;
    expected.insert(expected.end(),
                    {
                        "",
                        "  With no unpaid orders or requests for refunds, you need   36",
                        "  orders to break even.",
                        "",
                        "  This ad pulls   100   orders.",
                        "",
                        "",
                        "  Total paid revenue:   $5,000.00          Total Costs:   $2,750.00",
                        "",
                        "  Total profit:    $2,250.00",
                        "",
                        "   Media cost per paid order:     $12.50",
                        "",
                        "   Profit per order is:     $22.50",
                    });
    h.expectScreen(withOrdersQuestion(expected));
}

TEST(SpaceAdResults, UnpaidsAndReturnsShowTheNetPaidOrdersAndBothMediaCosts) {
    // Each unpaid order costs its 15 dollars of fulfillment and 2.60 of collection.
    SpaceAdHarness h;
    // An empty answer after the first change reopens the menu for the second; the 100 at the end
    // answers the orders question.
    h.runAd({"1250", "50", "", "5", "10", "", "6", "5", "100"});
    // 85 paid orders bring 4,250. The costs are 1,250 of space, 85 * 15 = 1,275 of fulfillment, 10
    // * 17.60 = 176 for unpaids and 5 * 5 = 25 for returns, 2,726 in all. Media cost is 1,250 /
    // 100 per order but 1,250 / 85 = 14.71 per paid order, and the profit is divided by the paid
    // orders too.
    std::vector<std::string> expected = offerRows;
    expected.insert(
        expected.end(),
        {
            "  With 10  percent unpaid and 5  percent returns, you need   45",
            "  initial orders to net the   38  paid orders you need to break even.",
            "",
            "  This ad pulls   100   orders.   After deducting unpaids and returns,",
            "  the net number of paid orders is:         85",
            "      5 orders are returned for refund and    10  are unpaid.",
            "",
            "  Total paid revenue:   $4,250.00          Total Costs:   $2,726.00",
            "",
            "  Total profit:    $1,524.00",
            "",
            "  Media cost per order: $12.50       Media cost per paid order:     $14.71",
            "",
            "   Profit per order is:     $17.93",
        });
    h.expectScreen(withOrdersQuestion(expected));
}

// Each of the two rates picks its own part of the sentence. A return rate of zero or below reads
// as no requests for returns. For 5 percent returns an order brings 0.95 * 35 - 0.05 * 5 = 33, and
// 1250 / 33 gives the 38 initial and 36 paid orders.
TEST(SpaceAdResults, TheBreakevenWordingFollowsTheRates) {
    const struct {
        const char* unpaid;
        const char* returns;
        std::vector<std::string> rows;
    } cases[] = {
        {"10",
         "0",
         {"  With 10  percent unpaid and no requests for returns, you need   42",
          "  initial orders to net the   38  paid orders you need to break even."}},
        {"0",
         "5",
         {"  With no unpaid orders, but with  5  percent returns, you need  38",
          "  initial orders to net the   36  paid orders you need to break even."}},
        {"10",
         "-5",
         {"  With 10  percent unpaid and no requests for returns, you need   40",
          "  initial orders to net the   37  paid orders you need to break even."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unpaid) + " / " + c.returns);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "", "7", c.unpaid, c.returns, "100"});
        h.expectRows(7, c.rows);
    }
}

TEST(SpaceAdResults, F2EvaluatesAtTheBreakevenNumberOfOrders) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "F2"});
    h.expectRows(11, {"  This ad pulls     36  orders."});
    // The solver's answer is near the breakeven rather than exactly on it, hence the tolerance of
    // 4 dollars. The response rate is handed over unchanged, so that one is compared exactly.
    EXPECT_NEAR(h.session.results.evaluation.netProfit.value(), 0, 4);
    EXPECT_EQ(h.session.results.responsePct.value(),
              h.session.results.breakeven.responsePct.value());
}

TEST(SpaceAdResults, ANegativeNumberOfOrdersIsAskedAgainBelowTheAnswer) {
    for (const char* negative : {"-2", "-0.5"}) {
        SCOPED_TRACE(negative);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "100", negative});
        // The question again under the answer, the screen above it scrolled up.
        h.expectRows(19,
                     {ordersQuestionRows[0], ordersQuestionRows[1], std::string("> ") + negative,
                      ordersQuestionRows[0], ordersQuestionRows[1], "> "});
        // The refused answer must leave the last evaluation, at 100 orders, untouched.
        EXPECT_EQ(h.session.results.responsePct.value(), 0.1f);
        EXPECT_EQ(h.session.results.evaluation.netProfit.value(), 2250.0f);

        h.answer(Step::AskOrdersReceived, {"200"});
        // The dialogue goes on as usual after the refusal: 200 * 35 - 1,250 is 5,750.
        h.expectRows(16, {"  Total profit:    $5,750.00"});
    }
}

// Breakeven is impossible when an order loses money on average. With 90 percent returned, 100
// orders earn 10 * 35 = 350 but the returns cost 90 * 5 = 450. The message then gives both rates
// with two decimals, unlike the usual breakeven sentence.
TEST(SpaceAdResults, BreakevenImpossibleSaysSoInsteadOfAnOrderCount) {
    const struct {
        const char* name;
        std::initializer_list<std::string_view> answers;
        const char* rates;
        const char* pulls;
    } cases[] = {
        {"returns",
         {"1250", "50", "", "7", "0", "90", "100"},
         "  0.00 percent unpaid, 90.00",
         "  This ad pulls   100   orders.   After deducting unpaids and returns,"},
        // 40 dollars of each order's 35 of margin.
        {"a card premium",
         {"1250", "50", "", "13", "100", "", "14", "80", "100"},
         "  0.00 percent unpaid,  0.00",
         "  This ad pulls   100   orders."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceAdHarness h;
        h.runAd(c.answers);
        h.expectRows(7,
                     {std::string("  With") + c.rates + " returned, breakeven is impossible.",
                      "  Keep more of your sales, increase your margin, or play the state lottery.",
                      "", c.pulls});
        EXPECT_TRUE(h.session.results.breakeven.impossible);
        // The orders are evaluated even though the solver gave up.
        EXPECT_EQ(h.session.results.evaluation.initialOrders.value(), 100.0f);
    }
}

TEST(SpaceAdResults, ABreakevenBeyondTheCapHasNoRealisticHope) {
    // Every sale by card at 70 percent premium leaves a fraction of a cent of each order's
    // margin: the solver stops at some 344 million orders, a meaningless count.
    SpaceAdHarness h;
    // 70 percent of 50 is 35, the whole margin. The evaluation is unaffected: 1,250 of space,
    // 1,500 of fulfillment and 3,500 of premium make the 6,250.
    h.runAd({"1250", "50", "", "13", "100", "", "14", "70", "100"});
    h.expectRows(7, {"  With the figures entered, there's no realistic hope of breaking even.", "",
                     "  This ad pulls   100   orders.", "", "",
                     "  Total paid revenue:   $5,000.00          Total Costs:   $6,250.00"});
}

TEST(SpaceAdResults, APriceBelowTheFulfillmentCostNeverBreaksEvenAtAnyOrders) {
    SpaceAdHarness h;
    // The N matters: it keeps the fulfillment cost at 15, so a price of 10 loses 5 an order. With
    // Y the cost would drop to 3 and leave a margin.
    h.runAd({"1250", "50", "", "2", "10", "N", "100"});
    h.expectRows(5, {"  Fulfillment cost:   $15.00          Margin per order:      -$5.00", "",
                     " With selling price below fulfiilment cost, you'll never break even.", "",
                     "  This ad pulls   100   orders."});
    // A further count of orders keeps the message: the stale breakeven is not shown.
    h.answer(Step::AskOrdersReceived, {"200"});
    h.expectRows(7, {" With selling price below fulfiilment cost, you'll never break even.", "",
                     "  This ad pulls   200   orders."});
}

// Y takes 30 percent of nothing, which leaves price and fulfillment equal at 0; N keeps 15 and
// makes the margin negative. Both have to end in the same message.
TEST(SpaceAdResults, ANewPriceOfZeroNeverBreaksEvenWhateverTheFulfillmentAnswer) {
    const struct {
        const char* answer;
        const char* fulfillmentRow;
    } cases[] = {
        // Equal to a fulfillment cost of 0: the solver itself finds no breakeven.
        {"Y", "  Fulfillment cost:    $0.00          Margin per order:       $0.00"},
        {"N", "  Fulfillment cost:   $15.00          Margin per order:     -$15.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "100", "", "2", "0", c.answer});
        h.expectRows(5, {c.fulfillmentRow, "",
                         " With selling price below fulfiilment cost, you'll never break even.", "",
                         "  This ad pulls   100   orders."});
        // A price of 0 typed through option 2 is a real price. Leaving the price empty at the
        // entry is what makes an inquiry ad, so the flag must stay off and the screen must go on
        // speaking of orders.
        EXPECT_FALSE(h.session.spaceAd.inquiryAdFlag);
    }
}

} // namespace
} // namespace responda::testing
