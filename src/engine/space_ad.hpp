#pragma once

// The space ad's arithmetic: an ad is a mailing of AdPieces pieces whose media cost is
// the cost of space.

#include "engine/computation.hpp"
#include "model/business_defaults.hpp"

namespace responda {

// The ad's evaluation: its orders raised to one before the returned orders are taken.
inline constexpr EvaluationOptions spaceAdEvaluation{.kind = OfferKind::SpaceAd};

// The cost of space as a cost per thousand of the ad's pieces.
Figure costPerThousandOfSpace(Figure spaceCost);

// A priced ad as entered: the fulfillment cost from the defaults, no unpaids or returns.
struct PricedAdFigures {
    Figure fulfillmentCost, marginPerOrder;
};
PricedAdFigures pricedAdFigures(Figure sellingPrice, const BusinessDefaults& defaults);
// The entry and the results with the figures of the entry's price.
WorkingFigures pricedAdEntered(const WorkingFigures& before, const BusinessDefaults& defaults);
// An ad that seeks inquiries: tiny stand-ins for price and fulfillment keep the margin
// positive and every division defined; the response is the cost of space in orders.
// Its unpaid and return rates are 0.
struct InquiryAdFigures {
    Figure sellingPrice, fulfillmentCost, marginPerOrder, responsePct;
};
InquiryAdFigures inquiryAdFigures(Figure mediaCost);
// The entry and the results with those figures for the entry's cost of space.
WorkingFigures inquiryAdEntered(const WorkingFigures& before);

// The margin and the cost of an unpaid order the ad's solve starts from, and whether the
// price is below the fulfillment cost, when no breakeven is sought (the solver itself
// finds none for a price equal to the fulfillment cost).
struct AdSolveFigures {
    Figure marginPerOrder, unpaidOrderCost;
    bool priceBelowFulfillment;
};
AdSolveFigures adSolveFigures(Figure sellingPrice, Figure fulfillmentCost, Figure collectionCost);
// The entry and the results with those figures of the entry's.
WorkingFigures withAdSolveFigures(const WorkingFigures& before);

// The response the ad is evaluated at after a recomputation: the orders last typed, as
// a response, else (none typed) the breakeven response.
Figure adResponseAfterRecomputing(Figure enteredResponsePct, Figure breakevenResponsePct);
// The response F2 recalls at the orders question: the breakeven response, else (none
// found) the orders last typed, as a response.
Figure adResponseRecalled(Figure breakevenResponsePct, Figure enteredResponsePct);

// A breakeven of a fraction of an order counts as one order from here on; the rounding
// for display has already been made, so it still shows 0.
Figure breakevenOrdersCounted(Figure breakevenOrders);

} // namespace responda
