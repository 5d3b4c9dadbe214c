#include "engine/computation.hpp"

#include "engine/relations.hpp"

namespace responda {

namespace {

// The relations a solve brings up to date and the starting point of the solver's
// figures, all as the working figures hold them.
BreakevenSolve solveStartingFrom(const MailingAnalysis& m) {
    return {.mediaCost = m.mediaCost,
            .unpaidOrderCost = m.unpaidOrderCost,
            .marginPerOrder = m.marginPerOrder,
            .reach = SolveReach::Relations,
            .breakeven = m.breakeven};
}

// The solve on relations already brought up to date; the paid rate, which an evaluation
// works out too, comes in from the working figures.
void solveAsIs(const MailingAnalysis& m, BreakevenSolve& r) {
    r.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);
    // The kind plays no part in a solve.
    Offer offer = offerOf(m, OfferKind::Mailing);
    offer.mediaCost = r.mediaCost;
    offer.unpaidOrderCost = r.unpaidOrderCost;
    if (!breakevenCanExist(offer)) {
        r.reach = SolveReach::NoBreakeven;
        return;
    }
    r.reach = SolveReach::Breakeven;
    r.breakeven.paidRatePct = m.paidRatePct;
    takePartWay(r.breakeven, [&] { return solveFrom(offer, r.breakeven); });
}

EvaluationRun evaluationStartingFrom(const MailingAnalysis& m) {
    EvaluationRun run{.evaluation = m.evaluation, .responsePct = m.responsePct};
    run.evaluation.paidRatePct = m.paidRatePct;
    return run;
}

} // namespace

Offer offerOf(const MailingAnalysis& m, OfferKind kind) {
    return {.quantityMailed = m.quantityMailed,
            .mediaCost = m.mediaCost,
            .sellingPrice = m.sellingPrice,
            .fulfillmentCost = m.fulfillmentCost,
            .unpaidOrderCost = m.unpaidOrderCost,
            .returnOrderCost = m.returnOrderCost,
            .unpaidRatePct = m.unpaidRatePct,
            .returnRatePct = m.returnRatePct,
            .cardSalesShare = m.cardSalesShare,
            .cardPremiumShare = m.cardPremiumShare,
            .kind = kind};
}

BreakevenSolve solvedBreakeven(const MailingAnalysis& m, UnpaidOrderCost unpaidCost) {
    return computePartWay(solveStartingFrom(m), [&](BreakevenSolve& r) {
        if (unpaidCost == UnpaidOrderCost::Update) {
            r.unpaidOrderCost = unpaidOrderCostOf(m.fulfillmentCost, m.collectionCost);
        }
        r.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
        solveAsIs(m, r);
    });
}

BreakevenSolve solvedBreakevenAsIs(const MailingAnalysis& m) {
    return computePartWay(solveStartingFrom(m), [&](BreakevenSolve& r) { solveAsIs(m, r); });
}

EvaluationRun evaluatedAtResponse(const MailingAnalysis& m, EvaluationOptions options) {
    const Offer offer = offerOf(m, options.kind);
    const OrderFloor floor = orderFloorOf(options.kind);
    return computePartWay(evaluationStartingFrom(m), [&](EvaluationRun& run) {
        takePartWay(run.evaluation, [&] {
            return evaluateFrom(offer, run.responsePct, floor, options.grossSales, run.evaluation);
        });
    });
}

EvaluationRun searchedTargetResponse(const MailingAnalysis& m) {
    const Offer offer = offerOf(m, OfferKind::Mailing);
    return searchTargetFrom(offer, m.targetCostPerCustomer, evaluationStartingFrom(m));
}

BreakevenCase breakevenCaseOf(const MailingAnalysis& m) {
    return breakevenCaseOf(m.priceBelowFulfillment == 1, m.breakeven.impossible,
                           m.breakeven.responsePct);
}

} // namespace responda
