/*
 * Turns the solved figures and the current menu choice into a set of decisions about which result
 * lines appear, so that the layouts need not repeat the tests.
 */
#include "spacead/space_ad_plan.hpp"

#include "engine/computation.hpp"
#include "engine/evaluation.hpp"
#include "model/codes.hpp"

namespace responda {

// Changes nothing, so it can be asked repeatedly; the answer differs once the ReorderAnalysis mark
// is cleared, which showSpaceAdResults relies on.
SpaceAdResultsPlan planSpaceAdResults(const OfferEntry& entry, const AnalysisResults& results,
                                      const SpaceAdFigures& ad, const ScreenState& screen) {
    // The reorder analysis marks itself in the choice until its results are shown.
    const bool reorderJustDone = screen.spaceAdOption == SpaceAdOption::ReorderAnalysis;
    // Used twice below: an inquiry ad shows its cost per name only when the ad does not state a
    // profit.
    const bool profit = statesProfit(results.evaluation);
    return {
        .breakeven = reorderJustDone || ad.inquiryAdFlag
                         ? std::nullopt
                         : std::optional<BreakevenCase>(breakevenCaseOf(results)),
        .rates = ratesInPlay(entry.unpaidRatePct, entry.returnRatePct),
        .pullAtBreakeven = results.responsePct == results.breakeven.responsePct,
        .withRates = !noUnpaidsOrReturns(entry),
        .returnedAndUnpaidCounts = !reorderJustDone,
        .profit = profit,
        .costPerInquiry = !profit && ad.inquiryAdFlag,
        .profitPerOrder = earnsPerPaidOrder(results.evaluation),
        .reorderLines = reorderJustDone,
    };
}

} // namespace responda
