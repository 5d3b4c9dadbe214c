#pragma once

// What the engine finds, as the working figures keep it: everything a breakeven solve
// works out, and the figures of an offer at a response.

#include "core/figure.hpp"

namespace responda {

// Everything a solve works out, in the order it is worked out.
struct SolverFigures {
    Figure unpaidFraction, returnFraction, paidRatePct;
    Figure orders, responsePct;
    Figure returnedOrders, unpaidOrders, returnCost, unpaidCost, paidOrders, paidRevenue;
    Figure cardPremium, fulfillment, totalCosts, profit;
    Figure step, profitPerPiece;
    Figure firstPass, refinePass; // the last pass of the first and the final phase
    bool impossible = false;      // unpaids and returns eat the margin
};

struct Evaluation {
    Figure paidRatePct{};
    Figure initialOrders{}, unpaidOrders{}, returnedOrders{}, paidOrders{};
    Figure unpaidTotalCost{}, returnTotalCost{};
    Figure paidRevenue{}, cardPremiumTotal{}, fulfillmentTotal{}, totalCosts{}, netProfit{};
    Figure profitPerPiece{}, profitPerPaidOrder{}, paidResponsePct{};
    Figure mediaCostPerPaidOrder{}, mediaCostPerOrder{};
    Figure lossPerPaidOrder{}, profitMagnitude{}, lossPerPiece{};
    Figure roiPct{};     // as the screens compute it: a loss too is a positive percent
    Figure grossSales{}; // price x initial orders; left alone for Catalog Cash
};

} // namespace responda
