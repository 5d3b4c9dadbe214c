#include "engine/normalise_defaults.hpp"

#include <cmath>

namespace responda {

namespace {

// An infinity or NaN read from the file fails here, under the load error recovery,
// whichever field holds it, rather than somewhere in a later analysis. Looked at in
// the file's order, so that the first such field names the failure.
void requireOrdinaryNumbers(const DefaultValues& d) {
    for (const Figure figure :
         {d.profitMarginPct, d.fulfillmentPctOfPrice, d.fulfillmentCostPerOrder, d.returnPct,
          d.returnCostPerOrder, d.unpaidPct, d.mailCostPerThousand, d.averageOrder,
          d.collectCostPerUnpaid, d.creditCardSalesPct, d.creditCardPremiumPct}) {
        const float value = figure.value();
        if (std::isnan(value)) {
            raiseCalculationFailure(CalculationFailure::Kind::Invalid);
        }
        if (std::isinf(value)) {
            raiseCalculationFailure(CalculationFailure::Kind::Overflow);
        }
    }
}

} // namespace

BusinessDefaults normaliseDefaults(const DefaultValues& typed) {
    requireOrdinaryNumbers(typed);
    BusinessDefaults d{};
    d.fulfillmentCostPerOrder = typed.fulfillmentCostPerOrder;
    d.returnPct = typed.returnPct;
    d.returnCostPerOrder = typed.returnCostPerOrder;
    d.unpaidPct = typed.unpaidPct;
    d.mailCostPerThousand = typed.mailCostPerThousand;
    d.averageOrder = typed.averageOrder;
    d.collectCostPerUnpaid = typed.collectCostPerUnpaid;

    d.profitMarginShare = Ext(typed.profitMarginPct) / 100;
    d.fulfillmentShareOfPrice = Ext(typed.fulfillmentPctOfPrice) / 100;
    d.badOrderPct = Ext(d.unpaidPct) + d.returnPct;
    d.cardSalesShare = Ext(typed.creditCardSalesPct) / 100;
    d.cardPremiumShare = Ext(typed.creditCardPremiumPct) / 100;
    // A zero rate has no share of the bad orders; nothing of an earlier load survives.
    // Mended: docs/behaviour.md, Defaults.
    if (d.returnPct != 0) {
        d.returnShare = Ext(d.returnPct) / d.badOrderPct;
        d.returnShareOver100 = Ext(d.returnShare) / 100;
    }
    if (d.unpaidPct != 0) {
        d.unpaidShare = Ext(d.unpaidPct) / d.badOrderPct;
        d.unpaidShareOver100 = Ext(d.unpaidShare) / 100;
    }
    return d;
}

} // namespace responda
