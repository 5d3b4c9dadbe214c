/*
 * Compares whole results screens, row by row, with the text expected for known figures. The first
 * tests type the Quick Check and let the program solve and evaluate it; the ResultsFigures tests
 * set the session's figures directly and start the program at a results step. The figures
 * therefore have to agree with each other, as nothing was typed to derive them. Beside the
 * screens, the tests check the number pictures chosen by size, the flag that marks the first
 * results as shown, and the pause before a hopeless breakeven.
 */
#include "analysis/mailing_tiers.hpp"
#include "analysis/results_fixture.hpp"
#include "engine/computation.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace responda::testing {
namespace {

// The offer and breakeven rows of the Quick Check with the built-in defaults.
const std::vector<std::string> quickCheckTop = {
    " Number mailed:   100,000         In-mail cost per thousand:   $450.00",
    " Total in-mail cost:   $45,000             Sales per order:   $50.00",
    " Fulfillment cost per order:   $12.00" + std::string(5, ' ') + " Margin per order:   $38.00",
    "",
    " With  2.50 percent unpaid and  11.00 percent returned, breakeven",
    " response is:   1.4514 percent.   Initial orders at breakeven:  1,451",
    " Net orders at breakeven:  1,256",
};

// The top rows are taken by value, so the shared constant stays unchanged when the rest is
// appended.
std::vector<std::string> joined(std::vector<std::string> top,
                                const std::vector<std::string>& rest) {
    top.insert(top.end(), rest.begin(), rest.end());
    return top;
}

TEST(ResultsScreen, QuickCheckFirstScreenShowsBreakevenTotalsThenThePrompt) {
    ProgramHarness h;
    typeQuickCheck(h);
    // The queued keys end with the price, so the run stops at the response prompt with the first
    // results on screen.
    EXPECT_FALSE(h.run());
    // At breakeven the paid revenue equals the costs. Net orders come from the unrounded initial
    // orders: 1,451.449 x 0.865 = 1,255.503, shown as 1,256, where the rounded 1,451 would give
    // 1,255. The 86.5 percent paid is 100 less 2.5 unpaid and 11 returned.
    expectScreen(h,
                 joined(quickCheckTop,
                        {
                            "",
                            " Total paid revenue:   $62,775          Total Costs:        $62,775",
                            "   Profit or Loss is:   $0         Profit per piece mailed:   $0",
                            "",
                            "    86.5   percent of the orders have been paid.",
                            "",
                            ResponsePromptLine1,
                            ResponsePromptLine2,
                            "> ",
                        }));
    // From here on in the visit the evaluation takes the place of the breakeven totals.
    EXPECT_TRUE(h.session.screen.firstResultsShown);
}

TEST(ResultsScreen, QuickCheckProfitLinesAtTwoPercent) {
    ProgramHarness h;
    typeQuickCheck(h);
    // Answers the response prompt that ends the first screen, so the screen is drawn again with
    // the evaluation.
    h.keys.line("2");
    EXPECT_FALSE(h.run());
    // 2 percent of 100,000 is 2,000 orders: 1,730 paid, 220 returned and 50 unpaid. The costs are
    // 45,000 for media, 1,730 x 12 = 20,760 for fulfillment, 1,730 x 1.10 = 1,903 for card premium
    // (50 x 0.55 x 0.04), 220 x 5 = 1,100 and 50 x 14.60 = 730, together 69,493. The profit is
    // 86,500 - 69,493 = 17,007, and the return on investment is that profit over the costs, 24.473
    // percent.
    expectScreen(
        h, joined(quickCheckTop,
                  {
                      "",
                      " An initial response of  2  percent pulls   2,000  orders.",
                      " Gross sales before unpaid and returns adjustments:  $100,000",
                      " After deducting unpaids and returns,  the net number of paid orders",
                      " is  1,730, netting a paid response of 1.73   percent.",
                      "",
                      " 220 returns cost   $5.00  each.   50 unpaid orders cost     $14.60  ",
                      " each.    You collect and keep  86.500  percent of the initial sales.",
                      "",
                      " Total paid revenue:   $86,500          Total Costs:    $69,493",
                      " Total Profit:   $17,007         Profit per piece mailed:    $0.17",
                      " Media cost - initial order:   $22.50    Media cost - paid order:   $26.01",
                      " Profit per paid order:    $9.83.             R.O.I.:  24.473%",
                      "",
                      ResponsePromptLine1,
                      ResponsePromptLine2,
                      "> ",
                  }));
}

// A value, the table to look it up in and the picture it should get.
struct TierCase {
    std::span<const Tier> tiers;
    float value;
    std::string_view picture;
};

TEST(ResultsScreen, ACardPremiumThatEatsTheMarginMakesBreakevenImpossible) {
    // Every sale by card at 80 percent premium: 40 dollars of each order's 38 of margin.
    ProgramHarness h;
    typeQuickCheck(h);
    // A blank answer at the response prompt comes before each numbered choice: 13 takes the card
    // share, 100, and 14 the premium, 80. The closing 2 answers the response prompt again.
    queueAnswers(h.keys, {"", "13", "100", "", "14", "80", "2"});
    EXPECT_FALSE(h.run());
    expectRows(h, {quickCheckTop[0], quickCheckTop[1], quickCheckTop[2], "",
                   "  With  2.50 percent unpaid, 11.00 returned, breakeven is impossible. ",
                   "  Keep more of your sales, increase your margin, or play the state lottery.",
                   "", " An initial response of  2  percent pulls   2,000  orders."});
    const AnalysisResults& results = h.session.results;
    // Here the premium makes breakeven impossible; the unpaid and return rates are still the
    // defaults, 2.5 and 11 percent.
    EXPECT_TRUE(results.breakeven.impossible);
    // 1730 paid orders at 50 lose the 2 dollars of margin the premium takes too much.
    EXPECT_FLOAT_EQ(results.evaluation.cardPremiumTotal.value(), 1730 * 40.0f);
}

TEST(ResultsScreen, FigureTakesThePictureOfTheFirstBoundItDoesNotExceed) {
    // The values sit on or just past a bound. 999 still fits three digits, while 999.5, which
    // would round to 1,000, moves to the wider picture. Bounds belong to their own table: 99.25
    // paid orders already take three digits although they round to 99, and 1,000,000 takes a wider
    // picture as a quantity than as an order count. A loss picture carries its own brackets, so
    // their position moves with the width.
    const TierCase cases[] = {
        {quantityTiers, 999.0f, " ###"},
        {quantityTiers, 999.5f, " #,###"},
        {quantityTiers, 1000000.0f, " ##,###,###"},
        {orderCountTiers, 10000.0f, " ##,###"},
        {orderCountTiers, 99999.0f, " ##,###"},
        {orderCountTiers, 1000000.0f, " #,###,###"},
        {paidOrderTiers, 99.0f, "  ##"},
        {paidOrderTiers, 99.25f, " ###"},
        {unpaidOrderTiers, 100000.0f, " ###,###"},
        {priceTiers, 99.99f, " $$##.##"},
        {priceTiers, 99.995f, " $$###.##"},
        {priceTiers, 1000.0f, " $$#,###.##"},
        {fulfillmentCostTiers, 1000.0f, " $$###.##"},
        {totalCostTiers, 10000.0f, " $$###,###"},
        {profitTiers, 100000.0f, " $$##,###,###"},
        {lossTiers, 9999.0f, "($$#,### )"},
        {lossTiers, 10000.0f, " ($$##,### )"},
        {grossSalesTiers, 9999999.0f, " $$#,###,###"},
        {paidRevenueTiers, 10000000.0f, " $$###,###,###"},
    };
    for (const TierCase& c : cases) {
        EXPECT_EQ(pictureFor(c.tiers, c.value), c.picture) << c.value;
    }
}

// A screen of the worked example's offer, with the figures of one test on top.
class ResultsFigures : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come first, as it resets the entry and the results and would wipe the figures set
        // below.
        enterAnalysis(h);
        entry.quantityMailed = 1000;
        entry.costPerThousand = 450;
        entry.mediaCost = 450;
        entry.sellingPrice = 50;
        entry.fulfillmentCost = 12.5f;
        // The margin is set by hand and has to match the price less fulfillment: 50 - 12.50. A
        // test that changes either one sets the margin again.
        results.marginPerOrder = 37.5f;
        entry.collectionCost = 5;
        // An unpaid order loses its fulfillment and its collection cost: 12.50 + 5.
        entry.unpaidOrderCost = 17.5f;
        entry.returnOrderCost = 3;
        // The totals expected from these figures hold no card premium. Ten orders at 5 percent
        // unpaid and 4 returned cost 450 + 9.1 x 12.50 + 0.4 x 3 + 0.5 x 17.50 = 573.70, with
        // nothing added for cards.
        entry.cardSalesPctSet = true;
        entry.cardPremiumPctSet = true;
    }
    ProgramHarness h;
    // These references bind to the harness's session, so h has to stay declared before them.
    OfferEntry& entry = h.session.entry;
    AnalysisResults& results = h.session.results;
};

TEST_F(ResultsFigures, MarginUpTo9999StartsAtColumn43AndAWiderOneAtColumn44) {
    // This text is 37 characters long, so 5 blanks after it start the margin field at column 43
    // and 6 blanks at column 44.
    const std::string fulfillment = " Fulfillment cost per order:   $12.50";
    const struct {
        float margin;
        std::string row3;
    } cases[] = {
        {99.99f, fulfillment + std::string(5, ' ') + " Margin per order:   $99.99"},
        {100.0f, fulfillment + std::string(6, ' ') + " Margin per order:   $100.00"},
    };
    for (const auto& c : cases) {
        results.marginPerOrder = c.margin;
        // Starts at the results step, so the margin is shown as set here and not derived from
        // typed answers.
        EXPECT_FALSE(h.run(Step::ShowResults));
        EXPECT_EQ(h.row(3), ProgramHarness::full(c.row3)) << c.margin;
    }
}

struct StatementCase {
    std::string name;
    // The paid percentage is 100 less the two rates, also for a negative one: 100 + 1 - 4 = 97. It
    // is given here because the statement takes its net orders from it.
    float unpaidPct, returnPct, breakevenPct, paidPct;
    std::vector<std::string> rows; // from row 5
};

TEST_F(ResultsFigures, BreakevenStatementOfEachRateCaseIsFollowedByTheTotals) {
    // Both order counts come from the unrounded response on 1,000 pieces. At 1.35828555 percent
    // that is 13.58 initial orders, shown as 14, and 13.58 x 0.91 = 12.36 net orders, shown as 12;
    // starting from 14 would give 13. At 1.25 percent, 12.5 is shown as 13.
    const StatementCase cases[] = {
        {"no unpaids or returns",
         0,
         0,
         1.2f,
         100,
         {" With no unpaids or returns, breakeven response is:   1.2000 percent.",
          " Number of orders at breakeven:          12"}},
        {"returns only",
         0,
         4,
         1.3f,
         96,
         {" With no unpaid orders, but with   4.00  percent returned, breakeven",
          " response is:   1.3000 percent.   Initial orders at breakeven:   13",
          " Net orders at breakeven:   12"}},
        {"unpaids only",
         5,
         0,
         1.25f,
         95,
         {" With  5.00 percent unpaid and no returns, breakeven reseponse",
          " is:   1.2500 percent.   Initial orders at breakeven:   13",
          " Net orders at breakeven:   12"}},
        {"both rates",
         5,
         4,
         1.35828555f,
         91,
         {" With  5.00 percent unpaid and   4.00 percent returned, breakeven",
          " response is:   1.3583 percent.   Initial orders at breakeven:   14",
          " Net orders at breakeven:   12"}},
        {"a negative rate",
         -1,
         4,
         1.35828555f,
         97,
         {" With -1.00 percent unpaid and   4.00 percent returned, breakeven",
          " response is:   1.3583 percent.   Initial orders at breakeven:   14",
          " Net orders at breakeven:   13"}},
        // Net orders are worked out before the initial orders are raised to 1.
        {"under one order",
         5,
         4,
         0.02f,
         91,
         {" With  5.00 percent unpaid and   4.00 percent returned, breakeven",
          " response is:   0.0200 percent.   Initial orders at breakeven:    1",
          " Net orders at breakeven:    0"}},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.name);
        entry.unpaidRatePct = c.unpaidPct;
        entry.returnRatePct = c.returnPct;
        results.breakeven.responsePct = c.breakevenPct;
        results.paidRatePct = c.paidPct;
        // The totals are the same in all cases, since they are only displayed here and not worked
        // out from the rates.
        results.breakeven.paidRevenue = 618.02f;
        results.breakeven.totalCosts = 618.02f;
        // The previous case's run has set this flag, and without clearing it the evaluation would
        // follow the statement in place of the totals.
        h.session.screen.firstResultsShown = false;
        EXPECT_FALSE(h.run(Step::ShowResults));
        // The case is const, so its rows are copied before the blank row and the totals are added.
        std::vector<std::string> expected = c.rows;
        expected.push_back("");
        expected.push_back(" Total paid revenue:      $618          Total Costs:           $618");
        expectRows(h, 5, expected);
    }
}

TEST_F(ResultsFigures, FirstScreenOfEnteredResultsSummarisesTheEnteredFigures) {
    entry.sellingPrice = 25;
    entry.fulfillmentCost = 6;
    results.marginPerOrder = 19;
    entry.unpaidRatePct = 10;
    entry.returnRatePct = 5;
    results.paidRatePct = 85;
    // The entered figures agree with each other: 10 + 5 = 15 percent lost, and 40 orders from
    // 1,000 pieces are a 4 percent response.
    entry.unpaidReturnedPct = 15;
    entry.ordersReceived = 40;
    entry.actualResponsePct = 4;
    results.breakeven.responsePct = 2.5f;
    // 2.5 percent of 1,000 is 25 orders; 85 percent of them paid at 25 gives 531.25, and the costs
    // are equal at breakeven.
    results.breakeven.paidRevenue = 531.25f;
    results.breakeven.totalCosts = 531.25f;
    EXPECT_FALSE(h.run(Step::ShowResults));
    // With entered results, the summary names the 4 percent response and the 85 and 15 percent
    // shares, where the Quick Check has its single line on orders paid. The breakeven block above
    // it still speaks of 2.5 percent.
    expectScreen(h, {
                        " Number mailed:   1,000         In-mail cost per thousand:   $450.00",
                        " Total in-mail cost:     $450             Sales per order:   $25.00",
                        " Fulfillment cost per order:    $6.00      Margin per order:   $19.00",
                        "",
                        " With 10.00 percent unpaid and   5.00 percent returned, breakeven",
                        " response is:   2.5000 percent.   Initial orders at breakeven:   25",
                        " Net orders at breakeven:   21",
                        "",
                        " Total paid revenue:      $531          Total Costs:           $531",
                        "   Profit or Loss is:   $0         Profit per piece mailed:   $0",
                        "",
                        "  Using the figures entered, the initial response is   4  percent.",
                        "",
                        "   85.00  percent of the initial orders have been paid, and  15.00",
                        "   percent have been returned or remain uncollected.",
                        "",
                        ResponsePromptLine1,
                        ResponsePromptLine2,
                        "> ",
                    });
    EXPECT_TRUE(h.session.screen.firstResultsShown);
}

// In the first case, 4 percent of 50 orders are 2 returns, so their cost line appears, and no
// unpaid line with it. In the second, 10 orders make 0.4 of a return and half an unpaid order:
// both lines go, and so does the one on the share of sales kept, although the costs still count in
// the total of 573.70.
TEST_F(ResultsFigures, ProfitLinesShowTheCostOfReturnsAndUnpaidsOnlyFromOneOrderOn) {
    const struct {
        std::string name;
        float unpaidPct, returnPct, responsePct;
        std::vector<std::string> rows;
    } cases[] = {
        {"returns only",
         0,
         4,
         5,
         {
             "",
             " An initial response of  5  percent pulls    50  orders.",
             " Gross sales before unpaid and returns adjustments:   $2,500",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is   48, netting a paid response of 4.8   percent.",
             "",
             "   2 returns cost   $3.00  each.",
             "    You collect and keep  96.000  percent of the initial sales.",
             "",
             " Total paid revenue:   $2,400          Total Costs:   $1,056",
             " Total Profit:    $1,344         Profit per piece mailed:    $1.34",
             " Media cost - initial order:    $9.00    Media cost - paid order:    $9.38",
             " Profit per paid order:   $28.00.             R.O.I.: 127.273%",
             "",
             ResponsePromptLine1,
             ResponsePromptLine2,
             "> ",
         }},
        {"under one return and one unpaid order",
         5,
         4,
         1,
         {
             "",
             " An initial response of  1  percent pulls    10  orders.",
             " Gross sales before unpaid and returns adjustments:     $500",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is    9, netting a paid response of .91   percent.",
             "",
             "",
             " Total paid revenue:     $455          Total Costs:     $574",
             " Total Loss is: (   $119 )               Loss per piece mailed: (   $0.12  )",
             " Media cost - initial order:   $45.00    Media cost - paid order:   $49.45",
             " Loss per paid order:   $13.04        R.O.I.:  ( 20.690%)",
             "",
             ResponsePromptLine1,
             ResponsePromptLine2,
             "> ",
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps one case's evaluation and screen out of the next.
        ProgramHarness run;
        enterAnalysis(run);
        // Copies the fixture's figures over the ones enterAnalysis has just reset, so this must
        // follow that call.
        run.session.entry = entry;
        run.session.results = results;
        OfferEntry& figuresEntry = run.session.entry;
        AnalysisResults& figuresResults = run.session.results;
        figuresEntry.unpaidRatePct = c.unpaidPct;
        figuresEntry.returnRatePct = c.returnPct;
        figuresResults.responsePct = c.responsePct;
        // ShowProfitLines is entered past the results step, so the evaluation is made here, after
        // the rates and the response it depends on are set.
        keepComputed(figuresResults,
                     [&] { return evaluatedAtResponse(figuresEntry, figuresResults, {}); });
        EXPECT_FALSE(run.run(Step::ShowProfitLines));
        expectScreen(run, c.rows);
    }
}

TEST_F(ResultsFigures, PriceBelowFulfillmentEvaluatesAndShowsALossWithoutCostLines) {
    entry.sellingPrice = 10;
    // The price less fulfillment, 10 - 12.50, shown with its sign in front of the dollar mark.
    results.marginPerOrder = -2.5f;
    entry.unpaidRatePct = 5;
    entry.returnRatePct = 4;
    results.priceBelowFulfillment = true;
    // Only the response is set. The loss expected below shows that the results step evaluates it
    // itself.
    results.responsePct = 2;
    EXPECT_FALSE(h.run(Step::ShowResults));
    // Of 20 orders, 18.2 are paid, 0.8 returned and 1 unpaid. The costs are 450 + 227.50 + 2.40 +
    // 17.50 = 697.40 against 182 of revenue, a loss of 515.40. The unpaid order is a whole one and
    // counts in the total, but its cost line is left out because the price is below fulfillment.
    expectScreen(h,
                 {
                     " Number mailed:   1,000         In-mail cost per thousand:   $450.00",
                     " Total in-mail cost:     $450             Sales per order:   $10.00",
                     " Fulfillment cost per order:   $12.50      Margin per order:   -$2.50",
                     "",
                     " With selling price below fulfiilment cost, you'll never break even.",
                     "",
                     " An initial response of  2  percent pulls    20  orders.",
                     " Gross sales before unpaid and returns adjustments:     $200",
                     " After deducting unpaids and returns,  the net number of paid orders",
                     " is   18, netting a paid response of 1.82   percent.",
                     "",
                     "",
                     " Total paid revenue:     $182          Total Costs:     $697",
                     " Total Loss is: (   $515 )               Loss per piece mailed: (   $0.52  )",
                     " Media cost - initial order:   $22.50    Media cost - paid order:   $24.73",
                     " Loss per paid order:   $28.32        R.O.I.:  ( 73.903%)",
                     "",
                     ResponsePromptLine1,
                     ResponsePromptLine2,
                     "> ",
                 });
    // The first screen's totals are still to come once a breakeven can be stated.
    EXPECT_FALSE(h.session.screen.firstResultsShown);
}

TEST_F(ResultsFigures, ImpossibleBreakevenEvaluatesAndShowsTheReturnsAndUnpaidsCosts) {
    entry.unpaidRatePct = 60;
    entry.returnRatePct = 30;
    results.paidRatePct = 10;
    results.breakeven.impossible = true;
    // As large as in the test of a breakeven beyond reach, yet the screen says impossible: that
    // flag is considered before the size of the response.
    results.breakeven.responsePct = 1800;
    results.responsePct = 2;
    EXPECT_FALSE(h.run(Step::ShowResults));
    // Of 20 orders, 2 are paid, 6 returned and 12 unpaid: 450 + 25 + 18 + 210 = 703 of costs
    // against 100 of revenue. Both counts reach one order, so the cost lines appear here, unlike
    // under a price below fulfillment.
    expectScreen(h,
                 {
                     " Number mailed:   1,000         In-mail cost per thousand:   $450.00",
                     " Total in-mail cost:     $450             Sales per order:   $50.00",
                     " Fulfillment cost per order:   $12.50      Margin per order:   $37.50",
                     "",
                     "  With 60.00 percent unpaid, 30.00 returned, breakeven is impossible. ",
                     "  Keep more of your sales, increase your margin, or play the state lottery.",
                     "",
                     " An initial response of  2  percent pulls    20  orders.",
                     " Gross sales before unpaid and returns adjustments:   $1,000",
                     " After deducting unpaids and returns,  the net number of paid orders",
                     " is    2, netting a paid response of .2   percent.",
                     "",
                     "   6 returns cost   $3.00  each.   12 unpaid orders cost     $17.50  ",
                     " each.    You collect and keep  10.000  percent of the initial sales.",
                     "",
                     " Total paid revenue:     $100          Total Costs:     $703",
                     " Total Loss is: (   $603 )               Loss per piece mailed: (   $0.60  )",
                     " Media cost - initial order:   $22.50    Media cost - paid order:  $225.00",
                     " Loss per paid order:  $301.50        R.O.I.:  ( 85.775%)",
                     "",
                     ResponsePromptLine1,
                     ResponsePromptLine2,
                     "> ",
                 });
    // As with a price below fulfillment, the evaluation was shown and not the breakeven totals, so
    // the first results are still due.
    EXPECT_FALSE(h.session.screen.firstResultsShown);
}

TEST_F(ResultsFigures, BreakevenBeyondReachPausesThenShowsTheProfitLinesAsEvaluated) {
    entry.costPerThousand = 2000;
    entry.mediaCost = 2000;
    entry.sellingPrice = 12.6f;
    // Worked out from the stored price rather than written as 0.1, because the float nearest to
    // 12.6 is not exactly 12.6.
    results.marginPerOrder = Ext(entry.sellingPrice) - entry.fulfillmentCost;
    results.breakeven.responsePct = 1800;
    results.responsePct = 1800;
    // Evaluated before the run, at the same 1,800 percent that is set as the breakeven response.
    keepComputed(results, [&] { return evaluatedAtResponse(entry, results, {}); });
    EXPECT_FALSE(h.run(Step::ShowResults));
    // 1,800 percent of 1,000 pieces is 18,000 orders, all of them paid: 226,800 of revenue against
    // 2,000 + 18,000 x 12.50 = 227,000. With no returns or unpaids, the gross sales and cost lines
    // drop out and the totals follow the response line directly.
    expectScreen(h,
                 {
                     " Number mailed:   1,000         In-mail cost per thousand:   $2,000.00",
                     " Total in-mail cost:   $2,000             Sales per order:   $12.60",
                     " Fulfillment cost per order:   $12.50      Margin per order:    $0.10",
                     "",
                     "  With the figures entered, there's no realistic hope of breaking even.",
                     "",
                     " An initial response of  1,800  percent pulls   18,000  orders.",
                     "",
                     " Total paid revenue:   $226,800          Total Costs:   $227,000",
                     " Total Loss is: (   $200 )               Loss per piece mailed: (   $0.20  )",
                     " Media cost - initial order:    $0.11    Media cost - paid order:    $0.11",
                     " Loss per paid order:    $0.01        R.O.I.:  (  0.088%)",
                     "",
                     ResponsePromptLine1,
                     ResponsePromptLine2,
                     "> ",
                 });
    // The harness records pauses in a list, so this checks both the length and that there was
    // exactly one.
    EXPECT_EQ(h.pauses.pauses,
              std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(300)});
}

} // namespace
} // namespace responda::testing
