/*
 * Copies the ten figures of an offer into an analysis and marks both card percentages as set;
 * derived figures, such as the media cost, are left to the caller.
 */
#include "analysis/offer.hpp"

namespace responda::testing {

void applyOffer(MailingAnalysis& m, const Offer& offer) {
    m.quantityMailed = offer.quantity;
    m.costPerThousand = offer.costPerThousand;
    m.sellingPrice = offer.price;
    m.fulfillmentCost = offer.fulfillment;
    m.collectionCost = offer.collection;
    m.returnOrderCost = offer.returnCost;
    m.unpaidRatePct = offer.unpaidPct;
    m.returnRatePct = offer.returnPct;
    m.cardSalesShare = offer.cardShare;
    m.cardPremiumShare = offer.cardPremium;
    m.cardSalesPctSet = 1;
    m.cardPremiumPctSet = 1;
}

} // namespace responda::testing
