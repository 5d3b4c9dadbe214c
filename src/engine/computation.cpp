/*
 * Connects the entry and results that the screens keep with the solver and the evaluation. Each
 * computation builds an offer from the entry, takes the previous results as its starting figures,
 * and returns a new set without changing either input. The solves first renew the relations the
 * offer rests on, then look for a breakeven; the evaluation and the target search start from the
 * previous response.
 */
#include "engine/computation.hpp"

#include "engine/relations.hpp"

namespace responda {

namespace {

// The relations a solve brings up to date, as entered, and the starting point of the
// solver's figures, as the previous results hold them.
BreakevenSolve solveStartingFrom(const OfferEntry& entry, const AnalysisResults& previous) {
    // The reach starts at its lowest stage and is raised as the solve proceeds, so it tells how
    // much of the result is new.
    return {.mediaCost = entry.mediaCost,
            .unpaidOrderCost = entry.unpaidOrderCost,
            .marginPerOrder = previous.marginPerOrder,
            .reach = SolveReach::Relations,
            .breakeven = previous.breakeven};
}

// The solve on relations already brought up to date; the paid rate, which an evaluation
// works out too, comes in from the previous results.
void solveAsIs(const OfferEntry& entry, const AnalysisResults& previous, BreakevenSolve& r) {
    // Renewed before the test for a breakeven, so the margin is current even when no breakeven
    // exists.
    r.marginPerOrder = marginPerOrderOf(entry.sellingPrice, entry.fulfillmentCost);
    // The kind plays no part in a solve.
    Offer offer = offerOf(entry, OfferKind::Mailing);
    // The entry still holds the old costs, as it is not written to here; the offer must take the
    // renewed ones from the solve.
    offer.mediaCost = r.mediaCost;
    offer.unpaidOrderCost = r.unpaidOrderCost;
    // On this way out the breakeven figures are still those of the previous results; only the
    // reach says that they are not new.
    if (!breakevenCanExist(offer)) {
        r.reach = SolveReach::NoBreakeven;
        return;
    }
    // Raised before the solver runs, so that a failure inside it is still reported as having
    // reached this stage.
    r.reach = SolveReach::Breakeven;
    r.breakeven.paidRatePct = previous.paidRatePct;
    takePartWay(r.breakeven, [&] { return solveFrom(offer, r.breakeven); });
}

EvaluationRun evaluationStartingFrom(const AnalysisResults& previous) {
    EvaluationRun run{.evaluation = previous.evaluation, .responsePct = previous.responsePct};
    // The paid rate that counts is the one in the results themselves, so it replaces the one
    // stored with the previous evaluation.
    run.evaluation.paidRatePct = previous.paidRatePct;
    return run;
}

} // namespace

Offer offerOf(const OfferEntry& entry, OfferKind kind) {
    return {.quantityMailed = entry.quantityMailed,
            .mediaCost = entry.mediaCost,
            .sellingPrice = entry.sellingPrice,
            .fulfillmentCost = entry.fulfillmentCost,
            .unpaidOrderCost = entry.unpaidOrderCost,
            .returnOrderCost = entry.returnOrderCost,
            .unpaidRatePct = entry.unpaidRatePct,
            .returnRatePct = entry.returnRatePct,
            .cardSalesShare = entry.cardSalesShare,
            .cardPremiumShare = entry.cardPremiumShare,
            .kind = kind};
}

BreakevenSolve solvedBreakeven(const OfferEntry& entry, const AnalysisResults& previous,
                               UnpaidOrderCost unpaidCost) {
    return computePartWay(solveStartingFrom(entry, previous), [&](BreakevenSolve& r) {
        // With Keep, the entry's own cost stays in place, already copied in by the starting
        // figures.
        if (unpaidCost == UnpaidOrderCost::Update) {
            r.unpaidOrderCost = unpaidOrderCostOf(entry.fulfillmentCost, entry.collectionCost);
        }
        r.mediaCost = mediaCostOf(entry.quantityMailed, entry.costPerThousand);
        solveAsIs(entry, previous, r);
    });
}

BreakevenSolve solvedBreakevenAsIs(const OfferEntry& entry, const AnalysisResults& previous) {
    return computePartWay(solveStartingFrom(entry, previous),
                          [&](BreakevenSolve& r) { solveAsIs(entry, previous, r); });
}

EvaluationRun evaluatedAtResponse(const OfferEntry& entry, const AnalysisResults& previous,
                                  EvaluationOptions options) {
    const Offer offer = offerOf(entry, options.kind);
    // The floor follows from the kind of offer, so callers choose it only through the kind.
    const OrderFloor floor = orderFloorOf(options.kind);
    return computePartWay(evaluationStartingFrom(previous), [&](EvaluationRun& run) {
        takePartWay(run.evaluation, [&] {
            return evaluateFrom(offer, run.responsePct, floor, options.grossSales, run.evaluation);
        });
    });
}

EvaluationRun searchedTargetResponse(const OfferEntry& entry, const AnalysisResults& previous) {
    // The search does its own evaluating without an order floor, so no floor is chosen here.
    const Offer offer = offerOf(entry, OfferKind::Mailing);
    return searchTargetFrom(offer, entry.targetCostPerCustomer, evaluationStartingFrom(previous));
}

BreakevenCase breakevenCaseOf(const AnalysisResults& results) {
    return breakevenCaseOf(results.priceBelowFulfillment, results.breakeven.impossible,
                           results.breakeven.responsePct);
}

} // namespace responda
