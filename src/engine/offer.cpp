// STAND-IN until the engine branch lands its entry points; replaced by theirs.
#include "engine/offer.hpp"

#include "analysis/computation.hpp"
#include "model/codes.hpp"
#include "spacead/round_orders.hpp"

namespace responda {

namespace {
MailingAnalysis analysisOf(const Offer& o) {
    MailingAnalysis m{};
    m.quantityMailed = o.quantityMailed;
    m.mediaCost = o.mediaCost;
    m.costPerThousand = Ext(o.mediaCost) / (Ext(o.quantityMailed) / 1000);
    m.sellingPrice = o.sellingPrice;
    m.fulfillmentCost = o.fulfillmentCost;
    m.unpaidOrderCost = o.unpaidOrderCost;
    m.returnOrderCost = o.returnOrderCost;
    m.unpaidRatePct = o.unpaidRatePct;
    m.returnRatePct = o.returnRatePct;
    m.cardSalesShare = o.cardSalesShare;
    m.cardPremiumShare = o.cardPremiumShare;
    m.cardSalesPctSet = 1;
    m.cardPremiumPctSet = 1;
    m.menuChoice = o.kind == OfferKind::SpaceAd ? 3 : 1;
    return m;
}
} // namespace

Offer quickCheckOffer(const DefaultValues& d, float cpm, float price) {
    Offer o{};
    o.quantityMailed = 100000;
    o.mediaCost = (Ext(o.quantityMailed) / 1000) * cpm;
    o.sellingPrice = price;
    o.fulfillmentCost = Ext(price) * d.fulfillmentPctOfPrice;
    o.unpaidOrderCost = Ext(o.fulfillmentCost) + d.collectCostPerUnpaid;
    o.returnOrderCost = d.returnCostPerOrder;
    o.unpaidRatePct = d.unpaidPct;
    o.returnRatePct = d.returnPct;
    o.cardSalesShare = d.creditCardSalesPct;
    o.cardPremiumShare = d.creditCardPremiumPct;
    o.kind = OfferKind::Mailing;
    return o;
}

Offer spaceAdOffer(const DefaultValues& d, float spaceCost, float price, float unpaid,
                   float returned) {
    Offer o{};
    o.quantityMailed = 100000;
    o.mediaCost = spaceCost;
    o.sellingPrice = price;
    o.fulfillmentCost = Ext(price) * d.fulfillmentPctOfPrice;
    o.unpaidOrderCost = 0;
    o.returnOrderCost = d.returnCostPerOrder;
    o.unpaidRatePct = unpaid;
    o.returnRatePct = returned;
    o.cardSalesShare = d.creditCardSalesPct;
    o.cardPremiumShare = d.creditCardPremiumPct;
    o.kind = OfferKind::SpaceAd;
    return o;
}

Breakeven solveOffer(const Offer& offer) {
    MailingAnalysis m = analysisOf(offer);
    m.marginPerOrder = Ext(m.sellingPrice) - m.fulfillmentCost;
    if (offer.kind == OfferKind::SpaceAd && m.sellingPrice < m.fulfillmentCost) {
        return {BreakevenCase::PriceNotAboveFulfillment, 0, 0, 0, 0, 0};
    }
    solveBreakevenAsIs(m, DefaultValues{});
    Breakeven b{BreakevenCase::Reached, m.breakevenOrders, m.breakevenResponsePct,
                m.breakevenPaidOrders, m.breakevenPaidRevenue, m.breakevenTotalCosts};
    if (m.priceBelowFulfillment == 1) {
        b.outcome = BreakevenCase::PriceNotAboveFulfillment;
    } else if (m.noBreakevenFlag == 1) {
        b.outcome = BreakevenCase::Impossible;
    } else if (m.breakevenResponsePct >= ResponseCap) {
        b.outcome = BreakevenCase::BeyondReach;
    }
    return b;
}

Evaluation evaluateOffer(const Offer& offer, float responsePct) {
    MailingAnalysis m = analysisOf(offer);
    m.responsePct = responsePct;
    evaluateAtResponse(m);
    return {m.initialOrders,      m.unpaidOrders,     m.returnedOrders,
            m.paidOrders,         m.paidRevenue,      m.totalCosts,
            m.netProfit,          m.profitPerPiece,   m.profitPerPaidOrder,
            m.paidResponsePct,    m.mediaCostPerOrder, m.mediaCostPerPaidOrder,
            m.roiPct};
}

float spaceAdResponseForOrders(float orders) {
    return Figure(Ext(orders) / 1000).value();
}

Figure spaceAdBreakevenOrdersShown(const Breakeven& b) {
    return roundOrders(b.orders).shown;
}

} // namespace responda
