/*
 * Copies what a solve, an evaluation or a card share reading returned into the lasting records,
 * overwriting just the fields each one worked out.
 */
#include "model/analysis_results.hpp"

namespace responda {

void keepResults(OfferEntry& entry, AnalysisResults& results, const BreakevenSolve& solve) {
    entry.unpaidOrderCost = solve.unpaidOrderCost;
    entry.mediaCost = solve.mediaCost;
    results.marginPerOrder = solve.marginPerOrder;
    // A solve that got no further than Relations leaves the earlier breakeven and paid rate
    // standing. The flag is only raised here, not lowered.
    if (solve.reach == SolveReach::NoBreakeven) {
        results.priceBelowFulfillment = true;
    } else if (solve.reach == SolveReach::Breakeven) {
        results.breakeven = solve.breakeven;
        results.paidRatePct = solve.breakeven.paidRatePct;
    }
}

void keepResults(AnalysisResults& results, const EvaluationRun& run) {
    results.evaluation = run.evaluation;
    results.paidRatePct = run.evaluation.paidRatePct;
    results.responsePct = run.responsePct;
}

void keepResults(OfferEntry& entry, const CardShares& shares) {
    entry.cardSalesShare = shares.sales;
    entry.cardPremiumShare = shares.premium;
}

} // namespace responda
