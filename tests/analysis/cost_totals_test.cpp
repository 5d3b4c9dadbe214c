/*
 * Checks the cost totals screen: the amounts it shows for a worked mailing and what it does with
 * the answer typed at its prompt. Each test starts the program straight at that step, on a session
 * the fixture has already filled, and runs it until the queued keys are used up, at which point
 * run gives false. Enter leads back to the results, while text that is not a number is asked
 * again.
 */
#include "analysis/results_fixture.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

class CostTotals : public ::testing::Test {
  protected:
    void SetUp() override {
        enterAnalysis(h);
        // The 2 is the response percent: 20 orders from 1,000 pieces.
        setWorkedExample(h, 2);
        h.session.screen.firstResultsShown = true;
        // The options menu is bypassed here, so the fixture sets the choice itself.
        h.session.screen.mailingOption = MailingOption::CostTotals;
    }
    ProgramHarness h;
};

TEST_F(CostTotals, WorkedExampleAtTwoPercentBreaksTheCostsDown) {
    EXPECT_FALSE(h.run(Step::ShowCostTotals));
    // Amounts come from unrounded counts: 4 percent of 20 orders is 0.8 of a return, and 0.8 x
    // $3.00 = $2.40 shows as $2. The 49.5 percent is $450 of the $910 paid, not of the $1,000
    // ordered.
    expectScreen(h, {
                        "",
                        "  At a cost per thousand of  $450, mailing cost is:             $450",
                        "  Total product fulfillment costs:          $228",
                        "  At  $17.50 each, unpaid orders cost you a total of:        $18",
                        "  At   $3.00 each, returned orders cost you a total of:          $2",
                        "  Total premiums paid on credit card orders:             $0",
                        "  You pay a premium of 0.000 percent on the  0.00 percent",
                        "  of your sales that are paid with credit cards.",
                        "",
                        "    Marketing costs constitute  49.5  percent of sales.",
                        "",
                        "",
                        " Hit enter to return to previous screen.",
                        "> ",
                    });
    // The choice is already dropped while the screen waits for its answer.
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
}

TEST_F(CostTotals, EnterRedrawsTheResultsWithTheReturnsAndUnpaidsCostsAgain) {
    h.keys.line("");
    EXPECT_FALSE(h.run(Step::ShowCostTotals));
    expectScreen(h,
                 {
                     " Number mailed:   1,000         In-mail cost per thousand:   $450.00",
                     " Total in-mail cost:     $450             Sales per order:   $50.00",
                     " Fulfillment cost per order:   $12.50      Margin per order:   $37.50",
                     "",
                     " With  5.00 percent unpaid and   4.00 percent returned, breakeven",
                     " response is:   1.3583 percent.   Initial orders at breakeven:   14",
                     " Net orders at breakeven:   12",
                     "",
                     " An initial response of  2  percent pulls    20  orders.",
                     " Gross sales before unpaid and returns adjustments:   $1,000",
                     " After deducting unpaids and returns,  the net number of paid orders",
                     " is   18, netting a paid response of 1.82   percent.",
                     "",
                     "   1 returns cost   $3.00  each.    1 unpaid orders cost     $17.50  ",
                     " each.    You collect and keep  91.000  percent of the initial sales.",
                     "",
                     " Total paid revenue:     $910          Total Costs:     $697",
                     " Total Profit:      $213         Profit per piece mailed:    $0.21",
                     " Media cost - initial order:   $22.50    Media cost - paid order:   $24.73",
                     " Profit per paid order:   $11.68.             R.O.I.:  30.485%",
                     "",
                     ResponsePromptLine1,
                     ResponsePromptLine2,
                     "> ",
                 });
}

TEST_F(CostTotals, AnAnswerThatIsNotANumberIsAskedAgain) {
    h.keys.line("x");
    EXPECT_FALSE(h.run(Step::ShowCostTotals));
    // Row 14 is the prompt row of the totals screen; the refused answer stays there and the new
    // prompt comes three rows below.
    expectRows(h, 14, {"> x", "", "Redo from start", "> "});
}

} // namespace
} // namespace responda::testing
