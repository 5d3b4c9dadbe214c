#pragma once

// What the engine finds, as the screens keep it: everything a breakeven solve works
// out, the figures of an offer at a response, and what a solve or an evaluation
// returns for the screens to keep (keepComputed).

#include "core/failed_part_way.hpp"
#include "core/figure.hpp"
#include "model/offer_entry.hpp"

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

// How far a solve on the offer as entered came: the relations it brings up to date, then
// either no breakeven (the price not above the fulfillment cost) or the solver's figures.
enum class SolveReach { Relations, NoBreakeven, Breakeven };

// What a solve on the offer as entered works out; the paid rate is the breakeven's.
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

// What the engine found for the offer as entered, kept for the screens and reports to
// print.
struct AnalysisResults {
    SolverFigures breakeven; // what the last solve found
    Evaluation evaluation;   // what the last evaluation found at responsePct
    Figure responsePct;      // the response under evaluation, or the one a search found
    Figure paidRatePct;      // the paid rate of whichever ran last
    // sellingPrice − fulfillmentCost as the last solve or entry worked it out: no
    // computation reads it back, only the screens and reports print it.
    Figure marginPerOrder;
    // The last solve or results check found the price not above the fulfillment cost.
    bool priceBelowFulfillment = false;
};

// The entry and the results as an entry or a hand-over leaves them, which the engine
// returns whole for the screens to keep.
struct WorkingFigures {
    OfferEntry entry;
    AnalysisResults results;
};

// A solve's and an evaluation's results kept, with the paid rate kept once for both; a
// solve also brings the offer's media and unpaid order's cost up to date, and the card
// shares a solve takes in are the offer's.
void keepResults(OfferEntry& entry, AnalysisResults& results, const BreakevenSolve& solve);
void keepResults(AnalysisResults& results, const EvaluationRun& run);
void keepResults(OfferEntry& entry, const CardShares& shares);

// Keeps what `compute` returns through `keep`, or, when it fails part way, what it came
// to before the failure goes on.
template <typename Keep, typename Compute> void keepComputedWith(Keep keep, Compute compute) {
    using Results = decltype(compute());
    try {
        keep(compute());
    } catch (const FailedPartWay<Results>& failure) {
        keep(failure.reached());
        throw;
    }
}

template <typename Compute> void keepComputed(AnalysisResults& results, Compute compute) {
    keepComputedWith([&](const auto& run) { keepResults(results, run); }, compute);
}

template <typename Compute>
void keepComputed(OfferEntry& entry, AnalysisResults& results, Compute compute) {
    keepComputedWith([&](const auto& run) { keepResults(entry, results, run); }, compute);
}

} // namespace responda
