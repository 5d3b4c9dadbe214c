/*
 * Calls the computation steps one at a time on a session that has entered an analysis, and checks
 * the Step each returns together with the figures, screen and flags it leaves. The steps share
 * their data through the session: entry holds the offer's figures, results what was worked out,
 * and screen.mailingOption steers which way a step goes. Several tests start from the solved
 * worked example and change one thing, so that the next step is chosen for a known reason.
 */
#include "analysis/computation_steps.hpp"
#include "model/codes.hpp"

#include "analysis/entry_script.hpp"
#include "analysis/results_fixture.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

class ComputationSteps : public ::testing::Test {
  protected:
    void SetUp() override { enterAnalysis(h); }

    // The worked example, solved, as a later step finds it.
    void solvedExample() { setWorkedExample(h, 0); }

    // Must stay above entry and results: members are initialized in the order of declaration, and
    // those two are references into this session.
    ProgramHarness h;
    OfferEntry& entry = h.session.entry;
    AnalysisResults& results = h.session.results;
};

TEST_F(ComputationSteps, PrepareFromPriceTakesTheDefaultsForWhatWasNotAsked) {
    entry.quantityMailed = 100000;
    entry.costPerThousand = 450;
    entry.sellingPrice = 50;
    EXPECT_EQ(prepareFromPrice(h.session), Step::Recalculate);
    // 100,000 pieces at 450 per thousand cost 45,000. The price of 50 less the default fulfillment
    // of 12 gives the margin of 38 checked below, and an unpaid order costs 2.6 more than that
    // fulfillment.
    EXPECT_EQ(entry.mediaCost.value(), 45000.0f);
    EXPECT_EQ(entry.fulfillmentCost.value(), 12.0f);
    EXPECT_FLOAT_EQ(entry.unpaidOrderCost.value(), 14.6f);
    EXPECT_EQ(entry.unpaidRatePct.value(), 2.5f);
    EXPECT_EQ(entry.returnRatePct.value(), 11.0f);
    EXPECT_EQ(results.marginPerOrder.value(), 38.0f);
}

TEST_F(ComputationSteps, PrepareFromPriceKeepsRatesItIsGiven) {
    struct Case {
        MailingOption optionChoice;
        float unpaidPct, returnPct;
    };
    // A single rate set, or the hand-over with its own cost and rates of 0, keep the rates.
    for (const Case c : {Case{MailingOption::None, 3, 0}, Case{MailingOption::None, 0, 4},
                         Case{MailingOption::UnpaidOrReturnCost, 0, 0}}) {
        // The three cases share one session, so the option and both rates are set each time;
        // anything left from the case before would blur which input kept the rates.
        h.session.screen.mailingOption = c.optionChoice;
        entry.unpaidRatePct = c.unpaidPct;
        entry.returnRatePct = c.returnPct;
        prepareFromPrice(h.session);
        EXPECT_EQ(entry.unpaidRatePct.value(), c.unpaidPct) << static_cast<int>(c.optionChoice);
        EXPECT_EQ(entry.returnRatePct.value(), c.returnPct) << static_cast<int>(c.optionChoice);
    }
}

TEST_F(ComputationSteps, RecalculateShowsProcessingWhileItSolves) {
    setWorkedExample(h, 0);
    // Cleared so that the 13.5829 orders at the end must come from the solve in recalculate. The
    // printed text and Recovery::Report are likewise there to be replaced.
    results.breakeven.orders = 0;
    h.console.locate(20, 1);
    h.console.print("earlier screen");
    h.session.recovery = Recovery::Report;
    const int shown = h.terminal.shows;

    EXPECT_EQ(recalculate(h.session), Step::RefreshResults);
    EXPECT_EQ(h.terminal.shows, shown + 1);
    std::vector<std::string> screen(25);
    screen[9] = std::string(31, ' ') + "P R O C E S S I N G";
    expectScreen(h, screen);
    EXPECT_EQ(h.screen.row(), 11);
    EXPECT_EQ(h.screen.column(), 1);
    EXPECT_EQ(h.session.recovery, Recovery::General);
    EXPECT_NEAR(results.breakeven.orders.value(), 13.5829, 5e-5);
}

TEST_F(ComputationSteps, RefreshResultsChoosesTheResponse) {
    struct Case {
        float typed, actual, expected;
    };
    // The breakeven response unless one was typed, the actual response above both; a
    // negative typed response leaves the response as it was (7).
    const float breakeven = 1.25f;
    for (const Case c :
         {Case{0, 0, breakeven}, Case{3, 0, 3}, Case{3, 4, 4}, Case{0, 4, 4}, Case{-2, 0, 7}}) {
        results.breakeven.responsePct = breakeven;
        entry.typedResponsePct = c.typed;
        entry.actualResponsePct = c.actual;
        // Set to 7 before every call, a value that is neither typed, actual nor breakeven, so the
        // -2 case passes only if the response is left alone. With 3 typed and 4 actual, the 4
        // wins.
        results.responsePct = 7;
        refreshResults(h.session);
        EXPECT_EQ(results.responsePct.value(), c.expected) << c.typed << " typed, " << c.actual;
    }
}

TEST_F(ComputationSteps, RefreshResultsShowsImpossibleCasesWithoutEvaluating) {
    solvedExample();
    EXPECT_EQ(refreshResults(h.session), Step::RefreshResultsEvaluate);
    EXPECT_FALSE(results.priceBelowFulfillment);

    // A price equal to the fulfillment cost already counts as impossible, as no margin is left.
    // Putting 12.5 back afterwards lets breakeven.impossible alone decide, and shows that the
    // price flag is cleared again.
    entry.fulfillmentCost = entry.sellingPrice;
    EXPECT_EQ(refreshResults(h.session), Step::ShowResults);
    EXPECT_TRUE(results.priceBelowFulfillment);

    entry.fulfillmentCost = 12.5f;
    results.breakeven.impossible = true;
    EXPECT_EQ(refreshResults(h.session), Step::ShowResults);
    EXPECT_FALSE(results.priceBelowFulfillment);
}

TEST_F(ComputationSteps, RefreshResultsRunsTheReportOnceThenChecksAsUsual) {
    solvedExample();
    h.session.screen.mailingOption = MailingOption::Report;
    EXPECT_EQ(refreshResults(h.session), Step::RunReport);
    // The first call uses the choice up; if it stayed, the second would run the report again.
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
    EXPECT_EQ(refreshResults(h.session), Step::RefreshResultsEvaluate);
}

TEST_F(ComputationSteps, EvaluateStepEvaluatesOnAClearedScreen) {
    solvedExample();
    results.responsePct = 2;
    h.console.print("earlier screen");
    h.session.recovery = Recovery::Report;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowResults);
    EXPECT_EQ(results.evaluation.initialOrders.value(), 20.0f);
    EXPECT_NEAR(results.evaluation.netProfit.value(), 212.6, 1e-3);
    EXPECT_EQ(h.session.recovery, Recovery::General);
    expectScreen(h, {});
}

TEST_F(ComputationSteps, EvaluateStepFollowsTheOptionChoice) {
    solvedExample();
    results.responsePct = 2;
    // An evaluation at 2 percent would overwrite this with 20, so finding 99 afterwards shows that
    // none took place.
    results.evaluation.initialOrders = 99;

    // Back from the current values: nothing is evaluated, and the choice is done with.
    h.session.screen.mailingOption = MailingOption::CurrentValues;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowResults);
    EXPECT_EQ(results.evaluation.initialOrders.value(), 99.0f);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);

    // The cost totals keep their choice for the screens that follow.
    h.session.screen.mailingOption = MailingOption::CostTotals;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowProfitLines);
    EXPECT_EQ(results.evaluation.initialOrders.value(), 20.0f);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::CostTotals);

    // The target search ends its choice and shows the response it found.
    h.session.screen.mailingOption = MailingOption::TargetCostPerCustomer;
    entry.targetCostPerCustomer = 10;
    // Starts at breakeven: 20 orders at 2 percent mean 1000 pieces, so 13.5829 orders are about
    // 1.3583 percent. The lower 1.0656 afterwards must therefore come from the search.
    results.responsePct = results.breakeven.responsePct;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowResults);
    EXPECT_NEAR(results.responsePct.value(), 1.0656, 5e-5);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
}

} // namespace
} // namespace responda::testing
