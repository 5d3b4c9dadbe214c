/*
 * Builds an offer from the defaults and a few entered figures, then solves it for breakeven or
 * evaluates it at a response. Each builder sets the selling price first, derives the fulfillment
 * cost and the unpaid order cost from it, and only then takes in the default card shares, because
 * whether they apply depends on a breakeven being possible. The functions share no state: offers
 * go in and come out by value, so a changed offer is always a new copy.
 */
#include "engine/offer.hpp"

#include "engine/catalog_cash.hpp"
#include "engine/evaluation.hpp"
#include "engine/relations.hpp"
#include "engine/round_orders.hpp"
#include "engine/solver.hpp"
#include "engine/space_ad_scale.hpp"

namespace responda {

namespace {

// The defaults' card share and premium where a solve would take them in: each share
// still 0, when a breakeven is solved.
void takeDefaultCardShares(Offer& o, const BusinessDefaults& defaults) {
    // The test reads the offer as filled in so far, so price and fulfillment cost must be set
    // before the call. Without a breakeven, both shares stay as they are.
    if (!breakevenCanExist(o)) {
        return;
    }
    // Zero counts as not yet taken in, so a second call leaves a share that is already set alone.
    if (o.cardSalesShare == 0) {
        o.cardSalesShare = defaults.cardSalesShare;
    }
    if (o.cardPremiumShare == 0) {
        o.cardPremiumShare = defaults.cardPremiumShare;
    }
}

} // namespace

Offer quickCheckOffer(const BusinessDefaults& defaults, float costPerThousand, float sellingPrice) {
    Offer o;
    o.quantityMailed = QuickCheckPieces;
    o.mediaCost = mediaCostOf(o.quantityMailed, costPerThousand);
    o.sellingPrice = sellingPrice;
    o.fulfillmentCost = fulfillmentCostFromPrice(o.sellingPrice, defaults);
    o.unpaidOrderCost = o.fulfillmentCost + defaults.collectCostPerUnpaid;
    o.returnOrderCost = defaults.returnCostPerOrder;
    o.unpaidRatePct = defaults.unpaidPct;
    o.returnRatePct = defaults.returnPct;
    takeDefaultCardShares(o, defaults);
    o.kind = OfferKind::Mailing;
    return o;
}

Offer quickCheckOffer(const BusinessDefaults& defaults, const QuickCheckTerms& terms) {
    Offer o = quickCheckOffer(defaults, terms.costPerThousand, terms.sellingPrice);
    o.quantityMailed = terms.pieces;
    // The media cost was worked out for QuickCheckPieces, so it has to be worked out again for the
    // pieces given.
    o.mediaCost = mediaCostOf(o.quantityMailed, terms.costPerThousand);
    if (terms.heldFulfillmentCost) {
        // Goes last, since it replaces the fulfillment cost derived from the price and the unpaid
        // order cost built on it.
        o = withHeldFulfillmentCost(o, defaults, *terms.heldFulfillmentCost);
    }
    return o;
}

JudgedOffer catalogCashOffer(const BusinessDefaults& defaults, const CatalogCashAnswers& answers) {
    const CatalogCashFigures f =
        catalogCashFigures(answers, defaults, defaults.collectCostPerUnpaid);
    Offer o{.quantityMailed = answers.pieces,
            .mediaCost = f.mediaCost,
            .sellingPrice = f.sellingPrice,
            .fulfillmentCost = f.fulfillmentCost,
            .unpaidOrderCost = f.unpaidOrderCost,
            .returnOrderCost = defaults.returnCostPerOrder,
            .unpaidRatePct = f.unpaidRatePct,
            .returnRatePct = f.returnRatePct,
            .kind = OfferKind::CatalogCash};
    takeDefaultCardShares(o, defaults);
    // Its evaluations keep gross sales of their own: none are worked out on the way in.
    return {.offer = o, .responsePct = f.actualResponsePct.value(), .keptGrossSales = 0.0f};
}

Offer withHeldFulfillmentCost(const Offer& entered, const BusinessDefaults& defaults,
                              float fulfillmentCost) {
    Offer o = entered;
    o.fulfillmentCost = fulfillmentCost;
    o.unpaidOrderCost = Ext(o.fulfillmentCost) + defaults.collectCostPerUnpaid;
    // As the solve after the change does.
    takeDefaultCardShares(o, defaults);
    return o;
}

Offer spaceAdOffer(const BusinessDefaults& defaults, float spaceCost, float sellingPrice,
                   float unpaidRatePct, float returnRatePct) {
    Offer o;
    o.quantityMailed = AdPieces;
    // The space cost is the whole media cost; no cost per thousand enters into it.
    o.mediaCost = spaceCost;
    o.sellingPrice = sellingPrice;
    o.fulfillmentCost = fulfillmentCostFromPrice(o.sellingPrice, defaults);
    // Fulfillment plus the collection effort, as the ad's entry sets it.
    o.unpaidOrderCost = Ext(o.fulfillmentCost) + defaults.collectCostPerUnpaid;
    o.returnOrderCost = defaults.returnCostPerOrder;
    o.unpaidRatePct = unpaidRatePct;
    o.returnRatePct = returnRatePct;
    takeDefaultCardShares(o, defaults);
    o.kind = OfferKind::SpaceAd;
    return o;
}

Breakeven solveOffer(const Offer& offer) {
    // Returns before any solving, with only the outcome set.
    if (!breakevenCanExist(offer)) {
        return {.outcome = BreakevenCase::PriceNotAboveFulfillment};
    }
    const SolverFigures s = solveFrom(offer, {});
    return {.outcome = breakevenCaseOf(false, s.impossible, s.responsePct),
            .orders = s.orders,
            .responsePct = s.responsePct,
            .paidOrders = s.paidOrders,
            .paidRevenue = s.paidRevenue,
            .totalCosts = s.totalCosts};
}

Evaluation evaluateOffer(const Offer& offer, float responsePct) {
    const GrossSales gross =
        offer.kind == OfferKind::CatalogCash ? GrossSales::Kept : GrossSales::Computed;
    // The evaluation starts from empty figures, so nothing of an earlier one carries over.
    return evaluateFrom(offer, responsePct, orderFloorOf(offer.kind), gross, {});
}

float spaceAdResponseForOrders(float orders) {
    return Figure(Ext(orders) / OrdersPerResponsePoint).value();
}

Figure spaceAdBreakevenOrdersShown(const Breakeven& breakeven) {
    return roundOrders(breakeven.orders).shown;
}

bool leavesOrdersPaid(float unpaidRatePct, float returnRatePct) {
    // The sum is rounded to a Figure before the comparison: 60 and 40 leave nothing paid, 60 and
    // 39.5 still do.
    return Figure(Ext(unpaidRatePct) + Ext(returnRatePct)).value() < 100.0f;
}

Figure profitPerThousandPieces(const Evaluation& e) {
    return Ext(e.profitPerPiece) * 1000;
}

Figure signedRoiPct(const Evaluation& e) {
    // The sign comes from the net profit: with a loss, a roiPct of 12 is returned as -12, while a
    // net profit of 0 leaves it unchanged.
    return e.netProfit < 0 ? Figure(-Ext(e.roiPct)) : e.roiPct;
}

} // namespace responda
