/*
 * Decides from the figures alone which lines the results show, and changes nothing, so it can be
 * called more than once for a drawing. The rates are looked at last, after the cases that have no
 * order count to print.
 */
#include "spacead/space_ad_plan.hpp"

#include "analysis/breakeven_lines.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

AdBreakevenLines ratesLines(const MailingAnalysis& m) {
    const Figure& u = m.unpaidRatePct;
    const Figure& r = m.returnRatePct;
    if (u > 0 && r > 0) {
        return AdBreakevenLines::UnpaidsAndReturns;
    }
    if (u == 0 && r > 0) {
        return AdBreakevenLines::ReturnsOnly;
    }
    if (u == 0 && r == 0) {
        return AdBreakevenLines::NoUnpaidsOrReturns;
    }
    // Left here are an unpaid rate above 0 with no returns, and pairs with a negative rate: 5 and
    // 0 give UnpaidsOnly, 5 and -1 give OtherRates.
    return u > 0 && r == 0 ? AdBreakevenLines::UnpaidsOnly : AdBreakevenLines::OtherRates;
}

AdBreakevenLines breakevenLines(const MailingAnalysis& m, bool reorderJustDone) {
    if (reorderJustDone || isInquiryAd(m)) {
        return AdBreakevenLines::None;
    }
    if (m.priceBelowFulfillment == 1) {
        return AdBreakevenLines::PriceBelowFulfillment;
    }
    if (m.noBreakevenFlag == 1) {
        return AdBreakevenLines::Impossible;
    }
    if (breakevenBeyondReach(m)) {
        return AdBreakevenLines::BeyondReach;
    }
    return ratesLines(m);
}

} // namespace

SpaceAdResultsPlan planSpaceAdResults(const MailingAnalysis& m) {
    // The reorder analysis marks itself in the choice until its results are shown.
    const bool reorderJustDone = m.optionChoice == SpaceAdOption::ReorderAnalysis;
    const bool profit = m.netProfit >= 0;
    // pullAtBreakeven compares exactly, which works because F2 and the recomputation copy the
    // breakeven response itself into the response.
    return {
        .breakeven = breakevenLines(m, reorderJustDone),
        .pullAtBreakeven = m.responsePct == m.breakevenResponsePct,
        .withRates = !noUnpaidsOrReturns(m),
        .returnedAndUnpaidCounts = !reorderJustDone,
        .profit = profit,
        .costPerInquiry = !profit && isInquiryAd(m),
        .profitPerOrder = m.profitPerPaidOrder > 0,
        .reorderLines = reorderJustDone,
    };
}

} // namespace responda
