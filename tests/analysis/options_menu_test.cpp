/*
 * Drives the response prompt and the options menu behind it by queued keys and compares the rows
 * drawn and the figures left in the session. The usual path is a quick check, Enter alone to open
 * the menu, a choice with its answers, and then the results redrawn with the response prompt below
 * them, so a script needs another Enter before each further choice. Run gives false when the keys
 * run out at a question; more keys can then be queued and the program started again at a named
 * step, on the same session. Tests that loop over cases of a changed figure use a new harness for
 * each, because the changes stay in the session.
 */
#include "analysis/results_fixture.hpp"
#include "model/codes.hpp"
#include "support/same_figures.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// The menu fills rows 1 to 22, with the prompt on the last of them; the test of a refused answer
// relies on this when it works out how far the screen moves up.
const std::vector<std::string> menuScreen = {
    "", "",
    "", " Select variable you wish to change and enter number.",
    "", "     1.  Cost to Fulfill                    2.  Selling Price",
    "", "     3.  Mailing Cost per Thousand          4.  Number of pieces mailed",
    "", "     5.  Percent unpaid                     6.  Percent returned",
    "", "     7.  Unpaid AND Return Rate             8.  Unpaid and return costs",
    "", "     9.  Display Current Values            10.  Display cost totals",
    "", "    11.  Return to Main Menu               12.  Print or save report",
    "", "    13.  Percent Credit Card Sales         14.  Credit Card Premium",
    "", "    15.  Calculate response needed for targeted cost per customer",
    "", "> ",
};

class OptionsMenu : public ::testing::Test {
  protected:
    // Puts the session in the analysis without typing an entry, which is enough for tests that
    // start at a step. Tests that need real figures queue a quick check or another entry and run
    // from the start.
    void SetUp() override { enterAnalysis(h); }
    ProgramHarness h;
};

TEST_F(OptionsMenu, EnterAloneOrF1AtTheResponsePromptOpensTheMenu) {
    // The same harness serves both keys, so the second pass also shows that the menu replaces what
    // was on the screen instead of being added below it.
    for (Key::Kind key : {Key::Kind::Enter, Key::Kind::F1}) {
        h.keys.press(key);
        EXPECT_FALSE(h.run(Step::ResponsePrompt));
        expectScreen(h, menuScreen);
    }
}

// A response cannot be negative: the prompt is drawn again below the answer, with
// nothing evaluated or changed, and the next answer is taken as usual.
TEST(ResponsePrompt, NegativeResponseDrawsThePromptAgain) {
    // Two reference runs: one still waiting at the prompt, to show that a refused answer changes
    // no figure, and one that answered 2 straight away, to show that the refusal leaves no trace
    // in the next results.
    ProgramHarness atPrompt;
    typeQuickCheck(atPrompt);
    EXPECT_FALSE(atPrompt.run());
    ProgramHarness atTwo;
    typeQuickCheck(atTwo);
    atTwo.keys.line("2");
    EXPECT_FALSE(atTwo.run());

    // The -0.5 is there because cutting it to a whole number would give 0 and lose the sign.
    for (const char* negative : {"-2", "-0.5"}) {
        SCOPED_TRACE(negative);
        ProgramHarness refused;
        typeQuickCheck(refused);
        refused.keys.line(negative);
        EXPECT_FALSE(refused.run());
        // The rows are counted back from the prompt, since the refused answer stays on the screen
        // and the new prompt is drawn below it.
        const int prompt = refused.screen.row();
        expectRows(refused, prompt - 3,
                   {std::string("> ") + negative, ResponsePromptLine1, ResponsePromptLine2, "> "});
        EXPECT_TRUE(sameWorkingFigures(refused.session, atPrompt.session));

        ProgramHarness then;
        typeQuickCheck(then);
        then.keys.line(negative).line("2");
        EXPECT_FALSE(then.run());
        // The whole screens are compared, so the refused answer and the repeated prompt must be
        // gone once a response has been evaluated.
        EXPECT_EQ(then.rows(), atTwo.rows());
    }
}

TEST_F(OptionsMenu, ANumberThatIsNoChoiceDrawsTheMenuAgain) {
    // One number above the last choice, one below the first, and a fraction between two choices,
    // which must not be rounded or cut to choice 2.
    for (const char* answer : {"16", "-1", "2.5"}) {
        SCOPED_TRACE(answer);
        // Starts from a real choice, so that the None checked below can only have been set by the
        // menu step.
        h.session.screen.mailingOption = MailingOption::CostTotals;
        h.keys.line(answer);
        EXPECT_FALSE(h.run(Step::OptionsMenu));
        // Kept as no choice, which every test of a choice takes as such.
        EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
        expectScreen(h, menuScreen);
    }
}

TEST_F(OptionsMenu, AnAnswerThatIsNotANumberIsRefusedBelowTheMenu) {
    h.keys.line("abc");
    EXPECT_FALSE(h.run(Step::OptionsMenu));
    // The refused answer takes the place of the prompt on row 22 and three more rows follow, which
    // pushes the screen up by one. That is why the menu's first row is left out here along with
    // its empty prompt.
    std::vector<std::string> expected(menuScreen.begin() + 1, menuScreen.end() - 1);
    expected.insert(expected.end(), {"> abc", "", "Redo from start", "> "});
    expectScreen(h, expected);
}

// At breakeven the paid revenue and the total costs must meet, here at $62,775. An order brings
// 43.25 in paid revenue and costs 10.38 fulfillment, 0.365 unpaid, 0.55 returned and 0.9515 card
// premium, leaving about 31.0035; $45,000 of mailing divided by that is 1,451.449 orders, or
// 1.451449 percent of 100,000 pieces.
TEST_F(OptionsMenu, F2AtTheQuickCheckPromptEvaluatesAtTheBreakevenResponse) {
    typeQuickCheck(h);
    h.keys.press(Key::Kind::F2);
    EXPECT_FALSE(h.run());
    expectRows(h, 8,
               {
                   "",
                   " An initial response of  1.451449  percent pulls   1,451  orders.",
                   " Gross sales before unpaid and returns adjustments:  $72,572",
                   " After deducting unpaids and returns,  the net number of paid orders",
                   " is  1,256, netting a paid response of 1.255503   percent.",
                   "",
                   " 160 returns cost   $5.00  each.   36 unpaid orders cost     $14.60  ",
                   " each.    You collect and keep  86.500  percent of the initial sales.",
                   "",
                   " Total paid revenue:   $62,775          Total Costs:    $62,775",
                   " Total Profit:        $0         Profit per piece mailed:    $0.00",
                   " Media cost - initial order:   $31.00    Media cost - paid order:   $35.84",
                   " Loss per paid order:    $0.00        R.O.I.:  (  0.000%)",
                   "",
                   ResponsePromptLine1,
                   ResponsePromptLine2,
                   "> ",
               });
}

// After an entry with a known number of orders, F2 goes to the response those orders make, not to
// breakeven: 40 orders from 1,000 pieces are 4 percent.
TEST_F(OptionsMenu, F2AtTheCatalogCashPromptReturnsToTheResponseOfTheEnteredOrders) {
    h.keys.line("2").line("1000").line("450").line("40").line("1000").line("850").line("50");
    // The 2 first moves the results to another response, so the 4 percent below must come from F2.
    h.keys.line("2").press(Key::Kind::F2);
    EXPECT_FALSE(h.run());
    expectRows(h, 9,
               {
                   " An initial response of  4  percent pulls    40  orders.",
                   " Gross sales before unpaid and returns adjustments:   $1,000",
               });
}

TEST_F(OptionsMenu, TypedResponseBelowFulfillmentCostKeepsTheSellingPriceLine) {
    h.keys.line("1").line("450").line(""); // a selling price of 0
    h.keys.line("3");
    EXPECT_FALSE(h.run());
    // The single message replaces the three breakeven rows, so the response line stands on row 7
    // instead of row 9.
    expectRows(h, 5,
               {
                   " With selling price below fulfiilment cost, you'll never break even.",
                   "",
                   " An initial response of  3  percent pulls   3,000  orders.",
               });
}

TEST_F(OptionsMenu, EachSingleFigureOptionChangesItsFigureAndTheResults) {
    const struct {
        const char* choice;
        const char* answer;
        // A pointer to member lets each case name the entry field it checks. For choices 1, 3 and
        // 4 that is a figure worked out from the answer, not the answer itself: 15 + 2.60
        // collection = 17.60, 100 thousand pieces x $300 = 30,000, and 50 thousand x $450 =
        // 22,500.
        Figure OfferEntry::*figure;
        float expected;
        // The screen row, counted from 1, at which the expected rows begin.
        int firstRow;
        std::vector<std::string> rows;
    } cases[] = {
        {"1",
         "15",
         &OfferEntry::unpaidOrderCost,
         17.6f,
         3,
         {" Fulfillment cost per order:   $15.00      Margin per order:   $35.00"}},
        {"3",
         "300",
         &OfferEntry::mediaCost,
         30000,
         1,
         {" Number mailed:   100,000         In-mail cost per thousand:   $300.00",
          " Total in-mail cost:   $30,000             Sales per order:   $50.00"}},
        {"4",
         "50000",
         &OfferEntry::mediaCost,
         22500,
         1,
         {" Number mailed:   50,000         In-mail cost per thousand:   $450.00",
          " Total in-mail cost:   $22,500             Sales per order:   $50.00"}},
        {"5",
         "4",
         &OfferEntry::unpaidRatePct,
         4,
         5,
         {" With  4.00 percent unpaid and  11.00 percent returned, breakeven"}},
        {"6",
         "3",
         &OfferEntry::returnRatePct,
         3,
         5,
         {" With  2.50 percent unpaid and   3.00 percent returned, breakeven"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        ProgramHarness run;
        typeQuickCheck(run);
        // No response is typed after the change, so the checked rows are ones that do not depend
        // on a typed response.
        run.keys.line("").line(c.choice).line(c.answer);
        EXPECT_FALSE(run.run());
        EXPECT_EQ(run.session.entry.*c.figure, c.expected);
        expectRows(run, c.firstRow, c.rows);
    }
}

// On yes the fulfillment cost becomes 24 percent of the new price: 0.24 x 60 = 14.40, margin
// 45.60. Otherwise the 12.00 that went with the $50 price stays and the margin is 48.00. Enter
// alone counts as no, and the case of the letter does not matter.
TEST_F(OptionsMenu, NewSellingPriceRecomputesTheFulfillmentCostOnlyOnYes) {
    const struct {
        const char* answer;
        std::string row3;
    } cases[] = {
        {"Y", " Fulfillment cost per order:   $14.40      Margin per order:   $45.60"},
        {"y", " Fulfillment cost per order:   $14.40      Margin per order:   $45.60"},
        {"N", " Fulfillment cost per order:   $12.00      Margin per order:   $48.00"},
        {"", " Fulfillment cost per order:   $12.00      Margin per order:   $48.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ProgramHarness run;
        typeQuickCheck(run);
        run.keys.line("").line("2").line("60").line(c.answer);
        EXPECT_FALSE(run.run());
        expectRows(
            run, 2,
            {" Total in-mail cost:   $45,000             Sales per order:   $60.00", c.row3});
    }
}

TEST_F(OptionsMenu, UnpaidAndReturnRateWithF2RestoresTheDefaultsInAQuickCheck) {
    typeQuickCheck(h);
    // Choice 7 asks for the unpaid percent first and the return percent second.
    h.keys.line("").line("7").line("4").line("3");
    EXPECT_FALSE(h.run());
    expectRows(h, 5, {" With  4.00 percent unpaid and   3.00 percent returned, breakeven"});

    // One F2 at the first of the two questions restores both rates; the return question is not
    // asked.
    h.keys.line("").line("7").press(Key::Kind::F2);
    EXPECT_FALSE(h.run(Step::ResponsePrompt));
    expectRows(h, 5, {" With  2.50 percent unpaid and  11.00 percent returned, breakeven"});
    // The restore fields must still hold the defaults: had the typed 4 and 3 been written to them,
    // F2 would have had nothing to go back to.
    EXPECT_EQ(h.session.entry.restoreUnpaidPct, 2.5f);
    EXPECT_EQ(h.session.entry.restoreReturnPct, 11.0f);
}

// The sub menu tests for 2 alone. An answer it does not list, such as 3, is not refused but leads
// to the same question as 1.
TEST_F(OptionsMenu, CostSubMenuAsksForTheCollectionCostOnAnyChoiceButTwo) {
    typeQuickCheck(h);
    h.keys.line("").line("8").line("3");
    EXPECT_FALSE(h.run());
    expectScreen(h, {
                        "",
                        "",
                        "",
                        "",
                        "   Select number and press Enter:",
                        "",
                        " 1  Change average collection costs on an Unpaid order",
                        "",
                        " 2  Change out-of-pocket costs for a Returned order",
                        "",
                        "> 3",
                        "",
                        " Enter new cost of trying to collect an unpaid order: ",
                        "> ",
                    });
}

TEST_F(OptionsMenu, NewCollectionCostReplacesTheOldOneInTheUnpaidOrderCost) {
    typeQuickCheck(h);
    // This first run loads the quick check and stops at the response prompt; the costs are then
    // replaced in the session before the menu step is started directly.
    EXPECT_FALSE(h.run());
    // The worked example's costs: fulfillment 12.50 plus collection 5.
    OfferEntry& entry = h.session.entry;
    entry.fulfillmentCost = 12.5f;
    entry.collectionCost = 5;
    entry.unpaidOrderCost = 17.5f;
    h.keys.line("8").line("1").line("7");
    EXPECT_FALSE(h.run(Step::OptionsMenu));
    // The old collection cost is taken out before the new one is added: 17.50 - 5 + 7 = 19.50.
    // Adding without the subtraction would give 24.50.
    EXPECT_EQ(entry.unpaidOrderCost, 19.5f);
    EXPECT_EQ(entry.collectionCost, 7.0f);
    // With no response typed, the counts are those of the new breakeven. An order now leaves about
    // 30.45, so $45,000 needs about 1,478 orders; 11 percent of them are 163 returns and 2.5
    // percent are 37 unpaid.
    expectRows(h, 14, {" 163 returns cost   $5.00  each.   37 unpaid orders cost     $19.50  "});
}

TEST_F(OptionsMenu, CostSubMenuTwoSetsTheReturnCost) {
    typeQuickCheck(h);
    // The 4 is the new return cost and the last 2 is the response: of 2,000 orders, 11 percent are
    // 220 returns and 2.5 percent are 50 unpaid.
    h.keys.line("").line("8").line("2").line("4").line("2");
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.session.entry.returnOrderCost, 4.0f);
    // The collection cost must not move with the return cost, which also keeps the unpaid order at
    // 12.00 + 2.60 = $14.60.
    EXPECT_EQ(h.session.entry.collectionCost, 2.6f);
    expectRows(h, 14, {" 220 returns cost   $4.00  each.   50 unpaid orders cost     $14.60  "});
}

TEST_F(OptionsMenu, CardShareAndPremiumMakeTheirProductOfPaidRevenueACost) {
    typeQuickCheck(h);
    h.keys.line("").line("13").line("40");
    h.keys.line("").line("14").line("3");
    // The premium is worked out when a response is evaluated, so the 2 comes before the choice
    // that shows the totals.
    h.keys.line("2").line("").line("10");
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.session.results.evaluation.cardPremiumTotal, 1038.0f); // 1.2 percent of 86500
    // The totals are drawn below the results and push their heading rows off the top. The row of
    // returns and unpaid costs is blank in this view, as the totals list those amounts. Total
    // costs are 45,000 + 20,760 + 730 + 1,100 + 1,038 = $68,628.
    expectScreen(h,
                 {
                     " An initial response of  2  percent pulls   2,000  orders.",
                     " Gross sales before unpaid and returns adjustments:  $100,000",
                     " After deducting unpaids and returns,  the net number of paid orders",
                     " is  1,730, netting a paid response of 1.73   percent.",
                     "",
                     "",
                     " Total paid revenue:   $86,500          Total Costs:    $68,628",
                     " Total Profit:   $17,872         Profit per piece mailed:    $0.18",
                     " Media cost - initial order:   $22.50    Media cost - paid order:   $26.01",
                     " Profit per paid order:   $10.33.             R.O.I.:  26.042%",
                     "",
                     "  At a cost per thousand of  $450, mailing cost is:          $45,000",
                     "  Total product fulfillment costs:       $20,760",
                     "  At  $14.60 each, unpaid orders cost you a total of:       $730",
                     "  At   $5.00 each, returned orders cost you a total of:      $1,100",
                     "  Total premiums paid on credit card orders:         $1,038",
                     "  You pay a premium of 3.000 percent on the 40.00 percent",
                     "  of your sales that are paid with credit cards.",
                     "",
                     "    Marketing costs constitute  52.0  percent of sales.",
                     "",
                     "",
                     " Hit enter to return to previous screen.",
                     "> ",
                 });
}

// The target of $10 is the loss allowed per paid order, so the answer lies below the breakeven
// response of 1.4514 percent. At 1.134819 percent the loss of $9,817 over about 982 paid orders is
// $10.00 each.
TEST_F(OptionsMenu, TargetedCostPerCustomerSearchesDownFromTheBreakevenResponse) {
    typeQuickCheck(h);
    h.keys.line("").line("15").line("10");
    EXPECT_FALSE(h.run());
    const std::vector<std::string> top = {
        " Number mailed:   100,000         In-mail cost per thousand:   $450.00",
        " Total in-mail cost:   $45,000             Sales per order:   $50.00",
        " Fulfillment cost per order:   $12.00      Margin per order:   $38.00",
        "",
        " With  2.50 percent unpaid and  11.00 percent returned, breakeven",
        " response is:   1.4514 percent.   Initial orders at breakeven:  1,451",
        " Net orders at breakeven:  1,256",
        "",
        " An initial response of  1.134819  percent pulls   1,135  orders.",
        " Gross sales before unpaid and returns adjustments:  $56,741",
        " After deducting unpaids and returns,  the net number of paid orders",
        " is  982, netting a paid response of .9816187   percent.",
        "",
        " 125 returns cost   $5.00  each.   28 unpaid orders cost     $14.60  ",
        " each.    You collect and keep  86.500  percent of the initial sales.",
        "",
        " Total paid revenue:   $49,081          Total Costs:    $58,898",
        " Total Loss is: ( $9,817 )               Loss per piece mailed: (   $0.10  )",
        " Media cost - initial order:   $39.65    Media cost - paid order:   $45.84",
        " Loss per paid order:   $10.00        R.O.I.:  ( 16.667%)",
        "",
        ResponsePromptLine1,
        ResponsePromptLine2,
        "> ",
    };
    expectScreen(h, top);
    // The choice does not outlast the calculation, so the results stand as they would after a
    // typed response.
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
}

TEST_F(OptionsMenu, ReturnToMainMenuResetsTheFigures) {
    typeQuickCheck(h);
    h.keys.line("").line("11");
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    EXPECT_EQ(h.session.entry.sellingPrice, 0);
    // The flag has to go with the figures, or the next entry would start as if its first results
    // had already been shown.
    EXPECT_FALSE(h.session.screen.firstResultsShown);
}

TEST_F(OptionsMenu, NoPiecesMailedEndsInTheGeneralErrorScreenAndTheReset) {
    typeQuickCheck(h);
    // The 0 is accepted as an answer at the question; it is the results that cannot be worked out
    // from it.
    h.keys.line("").line("4").line("0");
    EXPECT_FALSE(h.run());
    expectRows(h, 12,
               {
                   std::string(4, ' ') +
                       " You have either made a mistake in entering your figures, or your figures",
                   std::string(6, ' ') +
                       " are entered correctly,  but they are, as Drellan would say, illogical.",
                   "",
                   std::string(24, ' ') + "   Hit any key to restart RESPONDA",
               });
    // The key is queued only now, so that the error screen could be checked while it was waiting;
    // the run then starts again at that step and takes the key.
    h.keys.press(Key::Kind::Enter);
    EXPECT_FALSE(h.run(Step::GeneralError));
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    // Both the typed price and the fulfillment cost derived from it must be back at 0, so nothing
    // of the failed entry reaches the next one.
    EXPECT_EQ(h.session.entry.sellingPrice, 0);
    EXPECT_EQ(h.session.entry.fulfillmentCost, 0);
}

} // namespace
} // namespace responda::testing
