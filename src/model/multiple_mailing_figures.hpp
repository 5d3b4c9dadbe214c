#pragma once

// The figures of one visit to Multiple Mailing Analysis: the mailing being entered, the
// totals of the mailings before it, and the running totals with it.

#include "core/figure.hpp"

namespace responda {

struct MultipleMailingFigures {
    // The mailing being entered, as its questions take it and work it out.
    Figure pieces, costPerThousand, mailingCost;
    // Percents of the dollars on the percent basis; on the number basis the returned
    // and unpaid shares of the orders stand for them.
    Figure responsePct, returnPct, unpaidPct;
    Figure paidFraction; // of the dollars, percent basis
    Figure orders, paidOrders, returnedOrders, amountPaid;

    // The totals of the mailings before it.
    Figure earlierPieces, earlierOrders, earlierPaidOrders, earlierAmountPaid, earlierGrossSales,
        earlierMailingCost;

    // The running totals with it.
    Figure totalOrders, totalPaidOrders, totalAmountPaid, totalUnpaidDollars, totalReturnedDollars,
        totalMailingCost;
    // Returned orders of every mailing of the visit entered on the number basis.
    Figure totalReturnedOrders;
    // Of the orders; the paid share of the dollars on the percent basis.
    Figure paidOrdersPct;
};

} // namespace responda
