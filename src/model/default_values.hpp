#pragma once

// The eleven business defaults. As loaded and saved they are in percent and
// dollars as typed; after normalisation the four shares below hold fractions.

#include "core/figure.hpp"

namespace responda {

struct DefaultValues {
    Figure profitMarginPct;       // fraction after normalisation
    Figure fulfillmentPctOfPrice; // fraction after normalisation
    Figure fulfillmentCostPerOrder;
    Figure returnPct;
    Figure returnCostPerOrder;
    Figure unpaidPct;
    Figure mailCostPerThousand;
    Figure averageOrder;
    Figure collectCostPerUnpaid;
    Figure creditCardSalesPct;   // fraction after normalisation
    Figure creditCardPremiumPct; // fraction after normalisation

    // Derived by normalisation, kept until the next load.
    Figure badOrderPct;
    Figure returnShare;
    Figure returnShareOver100;
    Figure unpaidShare;
    Figure unpaidShareOver100;
};

} // namespace responda
