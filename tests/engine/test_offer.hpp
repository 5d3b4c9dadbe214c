#pragma once

// An offer to put through the computation: its cost, price and rate figures, with the
// card share and premium as the user set them.

#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"

namespace responda::testing {

struct Offer {
    float quantity, costPerThousand, price, fulfillment, collection, returnCost;
    float unpaidPct, returnPct, cardShare, cardPremium;
};

// 1000 pieces at 450 per thousand, price 50, fulfillment 12.50, collection 5, return
// cost 3, 5 percent unpaid and 4 percent returned, no card premium.
inline constexpr Offer workedExampleOffer{1000, 450, 50, 12.5f, 5, 3, 5, 4, 0, 0};

// The offer as entered and the results kept, as a session holds them side by side.
struct Analysis {
    OfferEntry entry;
    AnalysisResults results;
};

// Sets the offer's figures and marks the card figures as set by the user.
inline void applyOffer(OfferEntry& m, const Offer& offer) {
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
    m.cardSalesPctSet = true;
    m.cardPremiumPctSet = true;
}

} // namespace responda::testing
