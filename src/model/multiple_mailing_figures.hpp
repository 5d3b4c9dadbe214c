#pragma once

// The figures of one visit to Multiple Mailing Analysis: the mailing being entered, the
// totals of the mailings before it, and the running totals with it.

#include "core/figure.hpp"

namespace responda {

struct MultipleMailingFigures {
    // The mailing being entered, as its questions take it and work it out.
    Figure mmPieces, mmCostPerThousand, mmMailingCost;
    // Percents of the dollars on the percent basis; on the number basis the returned
    // and unpaid shares of the orders stand for them.
    Figure mmResponsePct, mmReturnPct, mmUnpaidPct;
    Figure mmPaidFraction; // of the dollars, percent basis
    Figure ordersReceived, paidOrdersEntered, returnedOrderCount, amountPaid;

    // The totals of the mailings before it.
    Figure mmPrevPieces, mmPrevOrders, mmPrevPaidOrders, mmPrevAmountPaid, mmPrevGrossSales,
        mmPrevMailingCost;

    // The running totals with it.
    Figure mmTotalOrders, mmTotalPaidOrders, mmTotalAmountPaid, mmTotalUnpaidDollars,
        mmTotalReturnedDollars, mmTotalMailingCost;
    // Returned orders of every mailing of the visit entered on the number basis.
    Figure mmTotalReturnedOrders;
    // Of the orders; the paid share of the dollars on the percent basis.
    Figure mmPaidOrdersPct;
};

} // namespace responda
