/*
 * Each function here works out its result from its arguments alone and returns it, so storing the
 * value and calling in the right order are up to the caller. Two build on others:
 * withBreakevenCountsShown lays the recomputed counts over a copy of a solve's figures, and
 * cardSharesOfSolve uses the price test to decide whether defaults apply.
 */
#include "engine/relations.hpp"

namespace responda {

Figure fractionOfPercent(Figure percent) {
    return Ext(percent) / 100;
}

Figure percentOfFraction(Figure fraction) {
    return Ext(fraction) * 100;
}

Figure fulfillmentCostFromPrice(Figure sellingPrice, const BusinessDefaults& defaults) {
    return Ext(sellingPrice) * defaults.fulfillmentShareOfPrice;
}

// Divides by the paid fraction: paid revenue of 400 at 80 percent paid gives gross sales of 500.
// The rate is the divisor, so 0 has no result.
Figure grossSalesFromPaidRevenue(Figure paidRevenue, Figure paidRatePct) {
    return Ext(paidRevenue) / (Ext(paidRatePct) / 100);
}

BreakevenCountsShown breakevenCountsShown(Figure breakevenResponsePct, Figure quantityMailed,
                                          Figure paidRatePct) {
    BreakevenCountsShown counts;
    counts.orders = Ext(breakevenResponsePct) / 100 * quantityMailed;
    counts.paidOrders = Ext(paidRatePct) / 100 * counts.orders;
    // A response of 0.0005 percent of 100,000 pieces is 0.5 orders; at 80 percent paid that leaves
    // 0.4 paid orders beside 1 initial order.
    if (counts.orders < 1) {
        counts.orders = 1;
    }
    return counts;
}

SolverFigures withBreakevenCountsShown(const SolverFigures& breakeven, Figure quantityMailed,
                                       Figure paidRatePct) {
    const BreakevenCountsShown counts =
        breakevenCountsShown(breakeven.responsePct, quantityMailed, paidRatePct);
    SolverFigures shown = breakeven;
    shown.orders = counts.orders;
    shown.paidOrders = counts.paidOrders;
    return shown;
}

Figure mediaCostOf(Figure pieces, Figure costPerThousand) {
    return (pieces / 1000) * costPerThousand;
}

Figure unpaidOrderCostWithCollection(Figure unpaidOrderCost, Figure oldCollectionCost,
                                     Figure newCollectionCost) {
    const Figure withoutCollection = Ext(unpaidOrderCost) - oldCollectionCost;
    return Ext(newCollectionCost) + withoutCollection;
}

Figure marginPerOrderOf(Figure sellingPrice, Figure fulfillmentCost) {
    return sellingPrice - fulfillmentCost;
}

Figure unpaidOrderCostOf(Figure fulfillmentCost, Figure collectionCost) {
    return fulfillmentCost + collectionCost;
}

bool priceNotAboveFulfillment(Figure sellingPrice, Figure fulfillmentCost) {
    return sellingPrice <= fulfillmentCost;
}

CardShares cardSharesOfSolve(const OfferEntry& entry, const BusinessDefaults& defaults) {
    CardShares shares{.sales = entry.cardSalesShare, .premium = entry.cardPremiumShare};
    if (priceNotAboveFulfillment(entry.sellingPrice, entry.fulfillmentCost)) {
        return shares;
    }
    // The flag tells a 0 the user set, which is kept, from an untouched 0. Share and premium are
    // decided separately, so one may be the default and the other typed.
    if (!entry.cardSalesPctSet && shares.sales == 0) {
        shares.sales = defaults.cardSalesShare;
    }
    if (!entry.cardPremiumPctSet && shares.premium == 0) {
        shares.premium = defaults.cardPremiumShare;
    }
    return shares;
}

} // namespace responda
