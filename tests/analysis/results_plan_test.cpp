/*
 * Checks which blocks of the mailing results planMailingResults turns on, without drawing a screen
 * or writing a report. A test takes an evaluated mailing, changes a few figures or the screen
 * state, asks for the plan for a destination and compares its flags. The last test passes its
 * plans on to the two functions that say whether the screen or the report works out gross sales.
 */
#include "analysis/results_plan.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

struct Mailing {
    OfferEntry entry;
    AnalysisResults results;
};

// An evaluated mailing, after the first results of the visit, with a few returns and
// unpaids of its own.
Mailing evaluatedMailing() {
    // The counts fit the rates: 5 and 4 percent of 1,000 orders are 50 and 40. They are set by
    // hand, so a case that changes a rate leaves the count as it was unless it changes that too.
    Mailing m;
    m.entry.unpaidRatePct = 5;
    m.entry.returnRatePct = 4;
    m.results.evaluation.unpaidOrders = 50;
    m.results.evaluation.returnedOrders = 40;
    m.results.breakeven.responsePct = 1.5f;
    return m;
}

// A default ScreenState stands for the first results of a visit, so the flag must be set to get
// past the breakeven totals.
ScreenState afterFirstResults() {
    return {.firstResultsShown = true};
}

struct PlanCase {
    std::string name;
    // Lambdas convert to this plain function pointer only while they capture nothing.
    void (*change)(Mailing&, ScreenState&);
    ResultsShownOn where;
    bool breakevenTotals, grossSalesLines, returnAndUnpaidCosts, grossSalesWorkedOut;
};

// Where the screen, the printer and the file have always parted ways, and the blocks
// the figures leave out.
TEST(MailingResultsPlan, DecidesTheBlocksForEachDestination) {
    const auto priceBelow = [](Mailing& m, ScreenState&) {
        m.results.priceBelowFulfillment = true;
    };
    // With the price below fulfillment, losing the rates matters only on the printer: its gross
    // sales lines and their working out both go, while the file's four flags stay as they were.
    const auto priceBelowNoRates = [](Mailing& m, ScreenState&) {
        m.results.priceBelowFulfillment = true;
        m.entry.unpaidRatePct = 0;
        m.entry.returnRatePct = 0;
    };
    // Rows that share a name differ in destination. With the cost totals chosen, for example, the
    // costs of returns and unpaids are left out on the screen but kept on the printer.
    const std::vector<PlanCase> cases = {
        {"with rates", [](Mailing&, ScreenState&) {}, ResultsShownOn::Screen, false, true, true,
         true},
        {"with rates", [](Mailing&, ScreenState&) {}, ResultsShownOn::Printer, false, true, true,
         true},
        {"first results", [](Mailing&, ScreenState& s) { s.firstResultsShown = false; },
         ResultsShownOn::File, true, true, true, true},
        {"no rates",
         [](Mailing& m, ScreenState&) {
             m.entry.unpaidRatePct = 0;
             m.entry.returnRatePct = 0;
         },
         ResultsShownOn::Screen, false, false, false, false},
        {"under one returned and one unpaid order",
         [](Mailing& m, ScreenState&) {
             // Half an order of each is too little for a cost line, but the rates are still 5 and
             // 4 percent, so the gross sales lines stay.
             m.results.evaluation.unpaidOrders = 0.5f;
             m.results.evaluation.returnedOrders = 0.5f;
         },
         ResultsShownOn::File, false, true, false, true},
        {"the cost totals",
         [](Mailing&, ScreenState& s) { s.mailingOption = MailingOption::CostTotals; },
         ResultsShownOn::Screen, false, true, false, true},
        {"the cost totals",
         [](Mailing&, ScreenState& s) { s.mailingOption = MailingOption::CostTotals; },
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
        // The mailing and the state are built afresh for each case, since its change edits them in
        // place.
        Mailing m = evaluatedMailing();
        ScreenState screen = afterFirstResults();
        c.change(m, screen);
        const MailingResultsPlan plan = planMailingResults(m.entry, m.results, screen, c.where);
        EXPECT_EQ(plan.breakevenTotals, c.breakevenTotals);
        EXPECT_EQ(plan.grossSalesLines, c.grossSalesLines);
        EXPECT_EQ(plan.returnAndUnpaidCosts, c.returnAndUnpaidCosts);
        EXPECT_EQ(plan.grossSalesWorkedOut, c.grossSalesWorkedOut);
    }
}

// No breakeven stated, no totals to show, even on the first results of a visit.
TEST(MailingResultsPlan, ShowsTheEvaluationWhereNoBreakevenIsStated) {
    Mailing m = evaluatedMailing();
    const ScreenState screen{};
    // The response stays at 1.5, so it is this flag alone that makes the plan say Impossible.
    m.results.breakeven.impossible = true;
    const MailingResultsPlan plan =
        planMailingResults(m.entry, m.results, screen, ResultsShownOn::Screen);
    EXPECT_EQ(plan.breakeven, BreakevenCase::Impossible);
    EXPECT_FALSE(plan.breakevenTotals);
}

// The report writes the breakeven totals in place of the evaluation, and works out no
// gross sales for it; the screen's profit lines always show the evaluation.
TEST(MailingResultsPlan, WorksOutGrossSalesOnlyBeforeAnEvaluationShown) {
    Mailing m = evaluatedMailing();
    const ScreenState firstResults{};
    const MailingResultsPlan totals =
        planMailingResults(m.entry, m.results, firstResults, ResultsShownOn::File);
    // The next two checks are about a plan with totals and would mean nothing without them, so the
    // test stops here if there are none.
    ASSERT_TRUE(totals.breakevenTotals);
    EXPECT_TRUE(screenWorksOutGrossSales(totals));
    EXPECT_FALSE(reportWorksOutGrossSales(totals));

    const MailingResultsPlan evaluation =
        planMailingResults(m.entry, m.results, afterFirstResults(), ResultsShownOn::File);
    EXPECT_TRUE(screenWorksOutGrossSales(evaluation));
    EXPECT_TRUE(reportWorksOutGrossSales(evaluation));

    // Nothing else changes from the evaluation above, so this flag alone turns both answers from
    // true to false.
    m.results.priceBelowFulfillment = true;
    const MailingResultsPlan below =
        planMailingResults(m.entry, m.results, afterFirstResults(), ResultsShownOn::File);
    EXPECT_FALSE(screenWorksOutGrossSales(below));
    EXPECT_FALSE(reportWorksOutGrossSales(below));
}

} // namespace
} // namespace responda
