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

    ProgramHarness h;
    MailingAnalysis& m = h.session.analysis;
};

TEST_F(ComputationSteps, PrepareFromPriceTakesTheDefaultsForWhatWasNotAsked) {
    m.quantityMailed = 100000;
    m.costPerThousand = 450;
    m.sellingPrice = 50;
    EXPECT_EQ(prepareFromPrice(h.session), Step::Recalculate);
    EXPECT_EQ(m.mediaCost.value(), 45000.0f);
    EXPECT_EQ(m.fulfillmentCost.value(), 12.0f);
    EXPECT_FLOAT_EQ(m.unpaidOrderCost.value(), 14.6f);
    EXPECT_EQ(m.unpaidRatePct.value(), 2.5f);
    EXPECT_EQ(m.returnRatePct.value(), 11.0f);
    EXPECT_EQ(m.marginPerOrder.value(), 38.0f);
}

TEST_F(ComputationSteps, PrepareFromPriceKeepsRatesItIsGiven) {
    struct Case {
        MailingOption optionChoice;
        float unpaidPct, returnPct;
    };
    // A single rate set, or the hand-over with its own cost and rates of 0, keep the rates.
    for (const Case c : {Case{MailingOption::None, 3, 0}, Case{MailingOption::None, 0, 4},
                         Case{MailingOption::UnpaidOrReturnCost, 0, 0}}) {
        h.session.screen.mailingOption = c.optionChoice;
        m.unpaidRatePct = c.unpaidPct;
        m.returnRatePct = c.returnPct;
        prepareFromPrice(h.session);
        EXPECT_EQ(m.unpaidRatePct.value(), c.unpaidPct) << static_cast<int>(c.optionChoice);
        EXPECT_EQ(m.returnRatePct.value(), c.returnPct) << static_cast<int>(c.optionChoice);
    }
}

TEST_F(ComputationSteps, RecalculateShowsProcessingWhileItSolves) {
    setWorkedExample(h, 0);
    m.breakeven.orders = 0;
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
    EXPECT_NEAR(m.breakeven.orders.value(), 13.5829, 5e-5);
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
        m.breakeven.responsePct = breakeven;
        m.typedResponsePct = c.typed;
        m.actualResponsePct = c.actual;
        m.responsePct = 7;
        refreshResults(h.session);
        EXPECT_EQ(m.responsePct.value(), c.expected) << c.typed << " typed, " << c.actual;
    }
}

TEST_F(ComputationSteps, RefreshResultsShowsImpossibleCasesWithoutEvaluating) {
    solvedExample();
    EXPECT_EQ(refreshResults(h.session), Step::RefreshResultsEvaluate);
    EXPECT_FALSE(m.priceBelowFulfillment);

    m.fulfillmentCost = m.sellingPrice;
    EXPECT_EQ(refreshResults(h.session), Step::ShowResults);
    EXPECT_TRUE(m.priceBelowFulfillment);

    m.fulfillmentCost = 12.5f;
    m.breakeven.impossible = true;
    EXPECT_EQ(refreshResults(h.session), Step::ShowResults);
    EXPECT_FALSE(m.priceBelowFulfillment);
}

TEST_F(ComputationSteps, RefreshResultsRunsTheReportOnceThenChecksAsUsual) {
    solvedExample();
    h.session.screen.mailingOption = MailingOption::Report;
    EXPECT_EQ(refreshResults(h.session), Step::RunReport);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
    EXPECT_EQ(refreshResults(h.session), Step::RefreshResultsEvaluate);
}

TEST_F(ComputationSteps, EvaluateStepEvaluatesOnAClearedScreen) {
    solvedExample();
    m.responsePct = 2;
    h.console.print("earlier screen");
    h.session.recovery = Recovery::Report;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowResults);
    EXPECT_EQ(m.evaluation.initialOrders.value(), 20.0f);
    EXPECT_NEAR(m.evaluation.netProfit.value(), 212.6, 1e-3);
    EXPECT_EQ(h.session.recovery, Recovery::General);
    expectScreen(h, {});
}

TEST_F(ComputationSteps, EvaluateStepFollowsTheOptionChoice) {
    solvedExample();
    m.responsePct = 2;
    m.evaluation.initialOrders = 99;

    // Back from the current values: nothing is evaluated, and the choice is done with.
    h.session.screen.mailingOption = MailingOption::CurrentValues;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowResults);
    EXPECT_EQ(m.evaluation.initialOrders.value(), 99.0f);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);

    // The cost totals keep their choice for the screens that follow.
    h.session.screen.mailingOption = MailingOption::CostTotals;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowProfitLines);
    EXPECT_EQ(m.evaluation.initialOrders.value(), 20.0f);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::CostTotals);

    // The target search ends its choice and shows the response it found.
    h.session.screen.mailingOption = MailingOption::TargetCostPerCustomer;
    m.targetCostPerCustomer = 10;
    m.responsePct = m.breakeven.responsePct;
    EXPECT_EQ(refreshResultsEvaluate(h.session), Step::ShowResults);
    EXPECT_NEAR(m.responsePct.value(), 1.0656, 5e-5);
    EXPECT_EQ(h.session.screen.mailingOption, MailingOption::None);
}

} // namespace
} // namespace responda::testing
