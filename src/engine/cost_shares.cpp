#include "engine/cost_shares.hpp"

namespace responda {

CostShares costShares(Figure cardSalesShare, Figure cardPremiumShare, Figure mediaCost,
                      Figure paidOrders, Figure sellingPrice) {
    CostShares shares;
    shares.cardSalesPct = Ext(cardSalesShare) * 100;
    shares.cardPremiumPct = Ext(cardPremiumShare) * 100;
    const Figure marketingCostPerPaidOrder = Ext(mediaCost) / paidOrders;
    const Figure marketingCostShare = Ext(marketingCostPerPaidOrder) / sellingPrice;
    shares.marketingCostPct = Ext(marketingCostShare) * 100;
    return shares;
}

} // namespace responda
