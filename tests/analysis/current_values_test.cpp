/*
 * Checks the screen that lists the cost and rate figures, reached as choice 9 of the options menu
 * or started directly as a step. A key there leads back to the results, which are redrawn from the
 * stored evaluation. Showing the screen can also change the session: a return cost of zero or less
 * is set back to 5.00, and later evaluations use that value.
 */
#include "analysis/results_fixture.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

TEST(CurrentValues, QuickCheckShowsTheCardFiguresCostsAndDefaults) {
    ProgramHarness h;
    typeQuickCheck(h);
    h.keys.line("").line("9");
    EXPECT_FALSE(h.run());
    // The $48.00 order and its $11.75 fulfillment are defaults, not the $50.00 and $12.00 the
    // quick check works with.
    expectScreen(h, {
                        "",
                        "",
                        "   Percent Premium Paid on Credit Card Sales:   4.00",
                        "",
                        "   Percent of Sales Paid by Credit Card:   55.00",
                        "",
                        "   Average cost of trying to collect on an unpaid order:      $2.60",
                        "",
                        "   Average out-of-pocket cost of a returned order:     $5.00",
                        "",
                        "   Average percent margin of profit on sales:    23.00",
                        "",
                        "   Dollar amount of average order:       $48.00",
                        "",
                        "   Average dollar cost to fulfill an order:       $11.75",
                        "",
                        "   Average percent of sales spent on order fulfillment:   24.00",
                        "",
                        "",
                        "",
                        " Press any key to continue...",
                    });
}

TEST(CurrentValues, AnyKeyRedrawsTheResultsWithoutEvaluatingAgain) {
    ProgramHarness h;
    typeQuickCheck(h);
    h.keys.line("2").line("").line("9");
    EXPECT_FALSE(h.run());
    // A figure no evaluation would leave: the redrawn results must show it.
    h.session.results.evaluation.initialOrders = 1234;
    h.keys.press(Key::Kind::Enter);
    // Starting the step again draws the screen once more and then takes the queued key.
    EXPECT_FALSE(h.run(Step::ShowCurrentValues));
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
    expectRows(h, 9, {" An initial response of  2  percent pulls   1,234  orders."});
}

TEST(CurrentValues, ReturnCostNotAboveZeroGoesBackToTheDefault) {
    const struct {
        float returnCost;
        float inUse;
        std::string row9;
    } cases[] = {
        {0.0f, 5.0f, "   Average out-of-pocket cost of a returned order:     $5.00"},
        {-2.0f, 5.0f, "   Average out-of-pocket cost of a returned order:     $5.00"},
        {7.5f, 7.5f, "   Average out-of-pocket cost of a returned order:     $7.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnCost);
        // A fresh harness per case keeps a corrected cost out of the next one.
        ProgramHarness h;
        enterAnalysis(h);
        h.session.entry.returnOrderCost = c.returnCost;
        EXPECT_FALSE(h.run(Step::ShowCurrentValues));
        EXPECT_EQ(h.row(9), ProgramHarness::full(c.row9));
        EXPECT_EQ(h.session.entry.returnOrderCost, c.inUse);
    }
}

TEST(CurrentValues, ReturnCostSetToZeroIsUsedAsTheDefaultInTheNextResults) {
    ProgramHarness h;
    typeQuickCheck(h);
    h.keys.line("").line("8").line("2").line("0");
    // Evaluates at 2 percent with the zero cost, visits the current values screen, then evaluates
    // again.
    h.keys.line("2").line("").line("9").press(Key::Kind::Enter).line("2");
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.session.entry.returnOrderCost, 5.0f);
    expectRows(h, 14, {" 220 returns cost   $5.00  each.   50 unpaid orders cost     $14.60  "});
    // 45,000 mailing + 20,760 fulfillment + 730 unpaid + 1,100 for 220 returns at $5.00 + 1,903
    // card premium (4 percent on 55 percent of $86,500). A return cost of 0 would give $68,393.
    expectRows(h, 17, {" Total paid revenue:   $86,500          Total Costs:    $69,493"});
}

} // namespace
} // namespace responda::testing
