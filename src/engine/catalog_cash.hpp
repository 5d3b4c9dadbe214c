#pragma once

// Catalog Cash's entry: a mailing whose orders and dollars are in. The rates are shares
// of the gross dollars, the selling price is the average paid order, and the mailing is
// judged at the response it had.

#include "core/figure.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"

namespace responda {

// The answers, as its questions take them.
struct CatalogCashAnswers {
    float pieces = 0.0f;
    float costPerThousand = 0.0f;
    float orders = 0.0f;
    float dollarsOrdered = 0.0f;
    float dollarsPaid = 0.0f;
    float dollarsReturned = 0.0f;
};

// What the entry works out from them, each figure stored as it is worked out.
struct CatalogCashFigures {
    Figure returnRatePct, unpaidDollars, unpaidRatePct, paidDollarPct;
    Figure returnedOrders, paidOrders; // counts in the shares of the dollars
    Figure actualResponsePct;
    Figure paidRatePct, unpaidReturnedPct; // shares of the orders
    Figure sellingPrice, fulfillmentCost, unpaidOrderCost;
    Figure mediaCost, marginPerOrder;
};

// `collectionCost` is the cost of trying to collect an unpaid order. Throws
// CalculationFailure on an arithmetic failure (no dollars ordered, no orders, none paid).
CatalogCashFigures catalogCashFigures(const CatalogCashAnswers& answers,
                                      const BusinessDefaults& defaults, Figure collectionCost);

// The entry and the results once the answers typed into `before.entry` are worked out,
// with its collection cost; the rates worked out are also the ones options 5 to 7
// restore, and the mailing is judged at the response it had.
WorkingFigures catalogCashEntered(const WorkingFigures& before, const BusinessDefaults& defaults);

} // namespace responda
