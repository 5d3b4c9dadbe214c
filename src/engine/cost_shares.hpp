#pragma once

// The shares the cost totals of options menu 10 show, in percent.

#include "core/figure.hpp"

namespace responda {

struct CostShares {
    Figure cardSalesPct;     // of the sales, paid by card
    Figure cardPremiumPct;   // paid on the card sales
    Figure marketingCostPct; // the media cost per paid order, of the price
};

// Throws CalculationFailure without paid orders or price.
CostShares costShares(Figure cardSalesShare, Figure cardPremiumShare, Figure mediaCost,
                      Figure paidOrders, Figure sellingPrice);

} // namespace responda
