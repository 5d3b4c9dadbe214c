/*
 * Prepares a space ad's figures for the general mailing arithmetic. An ad enters either with a
 * price or as one seeking inquiries; withAdSolveFigures then derives the margin and the
 * unpaid-order cost from that entry, and the remaining functions choose the response and the order
 * count to go on with. The functions on WorkingFigures change a copy and return it, so the caller
 * must keep the result.
 */
#include "engine/space_ad.hpp"

#include "engine/relations.hpp"
#include "engine/space_ad_scale.hpp"

namespace responda {

namespace {
// The price must stay above the fulfillment figure: their difference is the margin, and a margin
// of 0 or less would leave no breakeven to solve.
constexpr float InquiryPlaceholderPrice = 0.0000005f;
constexpr float InquiryPlaceholderFulfillment = 0.0000002f;
} // namespace

Figure costPerThousandOfSpace(Figure spaceCost) {
    // The ad's 100,000 pieces are 100 thousands, so space costing 500 comes to 5 per thousand.
    return Ext(spaceCost) / 100;
}

PricedAdFigures pricedAdFigures(Figure sellingPrice, const BusinessDefaults& defaults) {
    PricedAdFigures f;
    f.fulfillmentCost = fulfillmentCostFromPrice(sellingPrice, defaults);
    f.marginPerOrder = marginPerOrderOf(sellingPrice, f.fulfillmentCost);
    return f;
}

// The unpaid-order cost is not brought up to date here; withAdSolveFigures does that from the new
// fulfillment cost, so it has to follow before that cost is read.
WorkingFigures pricedAdEntered(const WorkingFigures& before, const BusinessDefaults& defaults) {
    const PricedAdFigures priced = pricedAdFigures(before.entry.sellingPrice, defaults);
    WorkingFigures after = before;
    after.entry.fulfillmentCost = priced.fulfillmentCost;
    after.entry.unpaidRatePct = 0;
    after.entry.returnRatePct = 0;
    after.results.marginPerOrder = priced.marginPerOrder;
    return after;
}

InquiryAdFigures inquiryAdFigures(Figure mediaCost) {
    InquiryAdFigures f;
    f.sellingPrice = InquiryPlaceholderPrice;
    f.fulfillmentCost = InquiryPlaceholderFulfillment;
    // One order is assumed for each unit of money spent: space costing 2500 stands for 2500
    // orders, a response of 2.5 percent.
    f.responsePct = Ext(mediaCost) / OrdersPerResponsePoint;
    f.marginPerOrder = marginPerOrderOf(f.sellingPrice, f.fulfillmentCost);
    return f;
}

WorkingFigures inquiryAdEntered(const WorkingFigures& before) {
    const InquiryAdFigures inquiry = inquiryAdFigures(before.entry.mediaCost);
    WorkingFigures after = before;
    after.entry.sellingPrice = inquiry.sellingPrice;
    after.entry.fulfillmentCost = inquiry.fulfillmentCost;
    after.results.responsePct = inquiry.responsePct;
    after.entry.unpaidRatePct = 0;
    after.entry.returnRatePct = 0;
    after.results.marginPerOrder = inquiry.marginPerOrder;
    return after;
}

AdSolveFigures adSolveFigures(Figure sellingPrice, Figure fulfillmentCost, Figure collectionCost) {
    // The solver works out the margin too, but is not run for a price below the
    // fulfillment cost, whose margin is shown all the same. An unpaid order costs its
    // fulfillment and the collection effort, whichever option changed last. Mended:
    // docs/behaviour.md, Impossible and far breakevens, and the ad's costs.
    return {.marginPerOrder = marginPerOrderOf(sellingPrice, fulfillmentCost),
            .unpaidOrderCost = unpaidOrderCostOf(fulfillmentCost, collectionCost),
            .priceBelowFulfillment = sellingPrice < fulfillmentCost};
}

WorkingFigures withAdSolveFigures(const WorkingFigures& before) {
    const OfferEntry& entry = before.entry;
    const AdSolveFigures ad =
        adSolveFigures(entry.sellingPrice, entry.fulfillmentCost, entry.collectionCost);
    WorkingFigures after = before;
    after.results.marginPerOrder = ad.marginPerOrder;
    after.entry.unpaidOrderCost = ad.unpaidOrderCost;
    after.results.priceBelowFulfillment = ad.priceBelowFulfillment;
    return after;
}

Figure adResponseAfterRecomputing(Figure enteredResponsePct, Figure breakevenResponsePct) {
    return enteredResponsePct == 0 ? breakevenResponsePct : enteredResponsePct;
}

// The precedence is the reverse of adResponseAfterRecomputing. With a breakeven of 1.8 percent and
// 2.5 typed, this gives 1.8 and the other 2.5; a 0 means absent in both.
Figure adResponseRecalled(Figure breakevenResponsePct, Figure enteredResponsePct) {
    return breakevenResponsePct != 0 ? breakevenResponsePct : enteredResponsePct;
}

// 0 is passed through unchanged, so it stays distinct from a small breakeven: 0.2 becomes 1, while
// 0 remains 0.
Figure breakevenOrdersCounted(Figure breakevenOrders) {
    if (breakevenOrders != 0 && breakevenOrders < 1) {
        return 1;
    }
    return breakevenOrders;
}

} // namespace responda
