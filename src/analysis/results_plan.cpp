#include "analysis/results_plan.hpp"

#include "engine/computation.hpp"
#include "engine/relations.hpp"
#include "model/codes.hpp"

namespace responda {

void keepGrossSalesWorkedOut(AnalysisResults& results) {
    results.evaluation.grossSales =
        grossSalesFromPaidRevenue(results.evaluation.paidRevenue, results.paidRatePct);
}

bool screenWorksOutGrossSales(const MailingResultsPlan& plan) {
    return plan.grossSalesWorkedOut;
}

bool reportWorksOutGrossSales(const MailingResultsPlan& plan) {
    return !plan.breakevenTotals && plan.grossSalesWorkedOut;
}

MailingResultsPlan planMailingResults(const OfferEntry& entry, const AnalysisResults& results,
                                      const ScreenState& screen, ResultsShownOn where) {
    const BreakevenCase breakeven = breakevenCaseOf(results);
    const bool priceBelowFulfillment = results.priceBelowFulfillment;
    const bool withRates = !noUnpaidsOrReturns(entry);
    const bool printer = where == ResultsShownOn::Printer;
    // Below the fulfillment cost the screen and the file show the gross sales whatever
    // the rates, the printer only with rates; the printer alone works them out again
    // there. Kept as the destinations have always differed: docs/behaviour.md, Reports.
    const bool grossSalesLines = withRates || (priceBelowFulfillment && !printer);
    // A returned-order count of 1 is no exception: docs/behaviour.md, Mailing results and
    // options.
    const bool fewReturnsAndUnpaids =
        results.evaluation.returnedOrders < 1 && results.evaluation.unpaidOrders < 1;
    // The cost totals show a breakdown of their own in place of the cost lines.
    const bool costTotalsShown =
        where == ResultsShownOn::Screen && screen.mailingOption == MailingOption::CostTotals;
    return {
        .breakeven = breakeven,
        .rates = ratesInPlay(entry.unpaidRatePct, entry.returnRatePct),
        .breakevenTotals = breakeven == BreakevenCase::Reached && !screen.firstResultsShown,
        .grossSalesLines = grossSalesLines,
        .returnAndUnpaidCosts =
            grossSalesLines && !priceBelowFulfillment && !fewReturnsAndUnpaids && !costTotalsShown,
        .grossSalesWorkedOut = withRates && (!priceBelowFulfillment || printer),
    };
}

} // namespace responda
