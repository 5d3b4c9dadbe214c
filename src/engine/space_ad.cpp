#include "engine/space_ad.hpp"

#include "engine/relations.hpp"
#include "engine/space_ad_scale.hpp"

namespace responda {

namespace {
constexpr float InquiryPlaceholderPrice = 0.0000005f;
constexpr float InquiryPlaceholderFulfillment = 0.0000002f;
} // namespace

Figure costPerThousandOfSpace(Figure spaceCost) {
    return Ext(spaceCost) / 100;
}

PricedAdFigures pricedAdFigures(Figure sellingPrice, const BusinessDefaults& defaults) {
    PricedAdFigures f;
    f.fulfillmentCost = fulfillmentCostFromPrice(sellingPrice, defaults);
    f.marginPerOrder = marginPerOrderOf(sellingPrice, f.fulfillmentCost);
    return f;
}

InquiryAdFigures inquiryAdFigures(Figure mediaCost) {
    InquiryAdFigures f;
    f.sellingPrice = InquiryPlaceholderPrice;
    f.fulfillmentCost = InquiryPlaceholderFulfillment;
    f.responsePct = Ext(mediaCost) / OrdersPerResponsePoint;
    f.marginPerOrder = marginPerOrderOf(f.sellingPrice, f.fulfillmentCost);
    return f;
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

Figure adResponseAfterRecomputing(Figure enteredResponsePct, Figure breakevenResponsePct) {
    return enteredResponsePct == 0 ? breakevenResponsePct : enteredResponsePct;
}

Figure adResponseRecalled(Figure breakevenResponsePct, Figure enteredResponsePct) {
    return breakevenResponsePct != 0 ? breakevenResponsePct : enteredResponsePct;
}

Figure breakevenOrdersCounted(Figure breakevenOrders) {
    if (breakevenOrders != 0 && breakevenOrders < 1) {
        return 1;
    }
    return breakevenOrders;
}

} // namespace responda
