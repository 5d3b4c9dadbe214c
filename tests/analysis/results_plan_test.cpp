#include "analysis/results_plan.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

// An evaluated mailing, after the first results of the visit, with a few returns and
// unpaids of its own.
MailingAnalysis evaluatedMailing() {
    MailingAnalysis m;
    m.unpaidRatePct = 5;
    m.returnRatePct = 4;
    m.evaluation.unpaidOrders = 50;
    m.evaluation.returnedOrders = 40;
    m.breakeven.responsePct = 1.5f;
    return m;
}

ScreenState afterFirstResults() {
    return {.firstResultsShown = true};
}

struct PlanCase {
    std::string name;
    void (*change)(MailingAnalysis&, ScreenState&);
    ResultsShownOn where;
    bool breakevenTotals, grossSalesLines, returnAndUnpaidCosts, grossSalesWorkedOut;
};

// Where the screen, the printer and the file have always parted ways, and the blocks
// the figures leave out.
TEST(MailingResultsPlan, DecidesTheBlocksForEachDestination) {
    const auto priceBelow = [](MailingAnalysis& m, ScreenState&) { m.priceBelowFulfillment = 1; };
    const auto priceBelowNoRates = [](MailingAnalysis& m, ScreenState&) {
        m.priceBelowFulfillment = 1;
        m.unpaidRatePct = 0;
        m.returnRatePct = 0;
    };
    const std::vector<PlanCase> cases = {
        {"with rates", [](MailingAnalysis&, ScreenState&) {}, ResultsShownOn::Screen, false, true,
         true, true},
        {"with rates", [](MailingAnalysis&, ScreenState&) {}, ResultsShownOn::Printer, false, true,
         true, true},
        {"first results", [](MailingAnalysis&, ScreenState& s) { s.firstResultsShown = false; },
         ResultsShownOn::File, true, true, true, true},
        {"no rates",
         [](MailingAnalysis& m, ScreenState&) {
             m.unpaidRatePct = 0;
             m.returnRatePct = 0;
         },
         ResultsShownOn::Screen, false, false, false, false},
        {"under one returned and one unpaid order",
         [](MailingAnalysis& m, ScreenState&) {
             m.evaluation.unpaidOrders = 0.5f;
             m.evaluation.returnedOrders = 0.5f;
         },
         ResultsShownOn::File, false, true, false, true},
        {"the cost totals",
         [](MailingAnalysis&, ScreenState& s) { s.mailingOption = MailingOption::CostTotals; },
         ResultsShownOn::Screen, false, true, false, true},
        {"the cost totals",
         [](MailingAnalysis&, ScreenState& s) { s.mailingOption = MailingOption::CostTotals; },
         ResultsShownOn::Printer, false, true, true, true},
        {"price below fulfillment", priceBelow, ResultsShownOn::Screen, false, true, false, false},
        {"price below fulfillment", priceBelow, ResultsShownOn::File, false, true, false, false},
        {"price below fulfillment", priceBelow, ResultsShownOn::Printer, false, true, false, true},
        {"price below fulfillment, no rates", priceBelowNoRates, ResultsShownOn::File, false, true,
         false, false},
        {"price below fulfillment, no rates", priceBelowNoRates, ResultsShownOn::Printer, false,
         false, false, false},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name + " on destination " + std::to_string(static_cast<int>(c.where)));
        MailingAnalysis m = evaluatedMailing();
        ScreenState screen = afterFirstResults();
        c.change(m, screen);
        const MailingResultsPlan plan = planMailingResults(m, screen, c.where);
        EXPECT_EQ(plan.breakevenTotals, c.breakevenTotals);
        EXPECT_EQ(plan.grossSalesLines, c.grossSalesLines);
        EXPECT_EQ(plan.returnAndUnpaidCosts, c.returnAndUnpaidCosts);
        EXPECT_EQ(plan.grossSalesWorkedOut, c.grossSalesWorkedOut);
    }
}

// No breakeven stated, no totals to show, even on the first results of a visit.
TEST(MailingResultsPlan, ShowsTheEvaluationWhereNoBreakevenIsStated) {
    MailingAnalysis m = evaluatedMailing();
    const ScreenState screen{};
    m.breakeven.impossible = true;
    const MailingResultsPlan plan = planMailingResults(m, screen, ResultsShownOn::Screen);
    EXPECT_EQ(plan.breakeven, BreakevenCase::Impossible);
    EXPECT_FALSE(plan.breakevenTotals);
}

} // namespace
} // namespace responda
