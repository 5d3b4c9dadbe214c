#pragma once

// The offer as the user entered and set it: the figures typed at the entries and the
// options menus, the results of a mailing as typed with the shares its entry works out
// from them, and the responses typed. Every figure is a float; counts of pieces and
// orders keep their fractions.

#include "core/figure.hpp"

namespace responda {

struct OfferEntry {
    // Offer and cost figures. The media cost and the unpaid order's cost are offer
    // figures in their own right (the space ad types its cost of space, option 8 sets
    // the unpaid cost), which a solve brings up to date from the others.
    Figure quantityMailed;
    Figure costPerThousand;
    Figure mediaCost;
    Figure sellingPrice;
    Figure fulfillmentCost;
    Figure collectionCost;
    Figure returnOrderCost;
    Figure unpaidOrderCost;
    Figure unpaidRatePct;
    Figure returnRatePct;
    Figure unpaidReturnedPct;
    // Fractions; 0 stands for the default until the user sets the share, which a solve
    // then takes in.
    Figure cardSalesShare;
    Figure cardPremiumShare;
    bool cardSalesPctSet = false;
    bool cardPremiumPctSet = false;

    // The mailing's results as typed, with what its entry works out from them (the
    // entry, not a solve, owns these).
    Figure ordersReceived;
    Figure paidOrdersEntered;
    Figure returnedOrderCount;
    Figure amountPaid;
    Figure dollarsOrdered;
    Figure dollarsReturned;
    Figure paidDollarPct;
    // The rates the options restore with F2.
    Figure restoreUnpaidPct;
    Figure restoreReturnPct;

    // Responses typed: at the response prompt, as the mailing's actual response, the one
    // F2 recalls, and the cost per customer a target search seeks.
    Figure typedResponsePct;
    Figure actualResponsePct;
    Figure lastResponsePct;
    Figure targetCostPerCustomer;
};

// Both the unpaid and the returned rate at zero.
bool noUnpaidsOrReturns(const OfferEntry& entry);

} // namespace responda
