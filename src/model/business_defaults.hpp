#pragma once

// The business defaults as the analyses read them: the defaults as typed
// (DefaultValues) with four percents turned into fractions, and the shares of the bad
// orders worked out from the two rates, once after every load.

#include "core/figure.hpp"

namespace responda {

struct BusinessDefaults {
    Figure profitMarginShare;       // of sales
    Figure fulfillmentShareOfPrice; // of the selling price
    Figure fulfillmentCostPerOrder;
    Figure returnPct;
    Figure returnCostPerOrder;
    Figure unpaidPct;
    Figure mailCostPerThousand;
    Figure averageOrder;
    Figure collectCostPerUnpaid;
    Figure cardSalesShare;   // of sales, paid by credit card
    Figure cardPremiumShare; // of card sales, paid to the card issuer

    // unpaidPct + returnPct, and each rate's share of that sum, also per percent; a
    // zero rate has no share.
    Figure badOrderPct;
    Figure returnShare;
    Figure returnShareOver100;
    Figure unpaidShare;
    Figure unpaidShareOver100;
};

} // namespace responda
