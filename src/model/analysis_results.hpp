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

// The card shares a solve works with, fractions.
struct CardShares {
    Figure sales, premium;
};

// How far a solve on the working figures came: the relations it brings up to date, then
// either no breakeven (the price not above the fulfillment cost) or the solver's figures.
enum class SolveReach { Relations, NoBreakeven, Breakeven };

// What a solve on the working figures works out; the paid rate is the breakeven's.
struct BreakevenSolve {
    Figure mediaCost, unpaidOrderCost, marginPerOrder;
    SolveReach reach = SolveReach::Relations;
    SolverFigures breakeven;
};

// What an evaluation or a target search works out, with the response it came to; the
// paid rate is the evaluation's.
struct EvaluationRun {
    Evaluation evaluation;
    Figure responsePct;
};

} // namespace responda
