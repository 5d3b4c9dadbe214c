#pragma once

// STAND-IN until the engine branch lands its entry points; replaced by theirs.

#include "core/figure.hpp"
#include "model/default_values.hpp"

namespace responda {

enum class OfferKind { Mailing, CatalogCash, SpaceAd };

struct Offer {
    Figure quantityMailed;
    Figure mediaCost;
    Figure sellingPrice;
    Figure fulfillmentCost;
    Figure unpaidOrderCost;
    Figure returnOrderCost;
    Figure unpaidRatePct;
    Figure returnRatePct;
    Figure cardSalesShare;
    Figure cardPremiumShare;
    OfferKind kind;
};

Offer quickCheckOffer(const DefaultValues& defaults, float costPerThousand, float sellingPrice);
Offer spaceAdOffer(const DefaultValues& defaults, float spaceCost, float sellingPrice,
                   float unpaidRatePct, float returnRatePct);

enum class BreakevenCase { Reached, PriceNotAboveFulfillment, Impossible, BeyondReach };
struct Breakeven {
    BreakevenCase outcome;
    Figure orders;
    Figure responsePct;
    Figure paidOrders, paidRevenue, totalCosts;
};
Breakeven solveOffer(const Offer& offer);

struct Evaluation {
    Figure initialOrders, unpaidOrders, returnedOrders, paidOrders;
    Figure paidRevenue, totalCosts, netProfit;
    Figure profitPerPiece, profitPerPaidOrder, paidResponsePct;
    Figure mediaCostPerOrder, mediaCostPerPaidOrder;
    Figure roiPct;
};
Evaluation evaluateOffer(const Offer& offer, float responsePct);

float spaceAdResponseForOrders(float orders);
Figure spaceAdBreakevenOrdersShown(const Breakeven& breakeven);

} // namespace responda
