#include "engine/computation.hpp"

#include "engine/relations.hpp"

namespace responda {

namespace {

// A solve and an evaluation each work out the paid rate, which the working figures keep
// once for both: it is brought in first and kept after, also from a computation that
// failed part way (before the rate was worked out, the rate stays as it was).
template <typename Compute>
void sharingPaidRate(MailingAnalysis& m, Figure& workedOut, Compute compute) {
    workedOut = m.paidRatePct;
    try {
        compute();
    } catch (...) {
        m.paidRatePct = workedOut;
        throw;
    }
    m.paidRatePct = workedOut;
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

void solveBreakeven(MailingAnalysis& m, UnpaidOrderCost unpaidCost) {
    if (unpaidCost == UnpaidOrderCost::Update) {
        m.unpaidOrderCost = unpaidOrderCostOf(m.fulfillmentCost, m.collectionCost);
    }
    m.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
    solveBreakevenAsIs(m);
}

void solveBreakevenAsIs(MailingAnalysis& m) {
    m.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);
    // The kind plays no part in a solve.
    const Offer offer = offerOf(m, OfferKind::Mailing);
    if (!breakevenCanExist(offer)) {
        m.priceBelowFulfillment = 1;
        return;
    }
    sharingPaidRate(m, m.breakeven.paidRatePct, [&] { solveInto(offer, m.breakeven); });
}

void evaluateAtResponse(MailingAnalysis& m, EvaluationOptions options) {
    const Offer offer = offerOf(m, options.kind);
    const OrderFloor floor = orderFloorOf(options.kind);
    sharingPaidRate(m, m.evaluation.paidRatePct, [&] {
        evaluateInto(offer, m.responsePct, floor, options.grossSales, m.evaluation);
    });
}

void searchTargetResponse(MailingAnalysis& m) {
    const Offer offer = offerOf(m, OfferKind::Mailing);
    sharingPaidRate(m, m.evaluation.paidRatePct, [&] {
        searchTargetInto(offer, m.targetCostPerCustomer, m.responsePct, m.evaluation);
    });
}

BreakevenCase breakevenCaseOf(const MailingAnalysis& m) {
    return breakevenCaseOf(m.priceBelowFulfillment == 1, m.breakeven.impossible,
                           m.breakeven.responsePct);
}

} // namespace responda
