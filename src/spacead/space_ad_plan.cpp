#include "spacead/space_ad_plan.hpp"

#include "engine/computation.hpp"
#include "model/codes.hpp"

namespace responda {

SpaceAdResultsPlan planSpaceAdResults(const MailingAnalysis& m, const SpaceAdFigures& ad,
                                      const ScreenState& screen) {
    // The reorder analysis marks itself in the choice until its results are shown.
    const bool reorderJustDone = screen.spaceAdOption == SpaceAdOption::ReorderAnalysis;
    const bool profit = m.evaluation.netProfit >= 0;
    return {
        .breakeven = reorderJustDone || ad.inquiryAd
                         ? std::nullopt
                         : std::optional<BreakevenCase>(breakevenCaseOf(m)),
        .rates = ratesInPlay(m.unpaidRatePct, m.returnRatePct),
        .pullAtBreakeven = m.responsePct == m.breakeven.responsePct,
        .withRates = !noUnpaidsOrReturns(m),
        .returnedAndUnpaidCounts = !reorderJustDone,
        .profit = profit,
        .costPerInquiry = !profit && ad.inquiryAd,
        .profitPerOrder = m.evaluation.profitPerPaidOrder > 0,
        .reorderLines = reorderJustDone,
    };
}

} // namespace responda
