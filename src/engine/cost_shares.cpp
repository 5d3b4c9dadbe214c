/*
 * Expresses card sales, card premium and marketing cost as percentages for the cost totals.
 */
#include "engine/cost_shares.hpp"

#include "engine/relations.hpp"

namespace responda {

CostShares costShares(Figure cardSalesShare, Figure cardPremiumShare, Figure mediaCost,
                      Figure paidOrders, Figure sellingPrice) {
    CostShares shares;
    shares.cardSalesPct = percentOfFraction(cardSalesShare);
    shares.cardPremiumPct = percentOfFraction(cardPremiumShare);
    // A media cost of 500 over 100 paid orders is 5 per order, or 25 percent of a price of 20.
    const Figure marketingCostPerPaidOrder = Ext(mediaCost) / paidOrders;
    const Figure marketingCostShare = Ext(marketingCostPerPaidOrder) / sellingPrice;
    shares.marketingCostPct = percentOfFraction(marketingCostShare);
    return shares;
}

} // namespace responda
