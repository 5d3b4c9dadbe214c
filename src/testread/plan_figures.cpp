/*
 * Sizes a test and then prices it. exactPiecesOf picks the formula for the goal, planTest rounds
 * its result up to whole pieces, and the orders, cost and profit are worked out from that rounded
 * count. A goal that cannot be met leaves as PlanRefused before those figures are computed.
 */
#include "testread/plan_figures.hpp"

#include "testread/output_parts.hpp"
#include "testread/test_statistics.hpp"
#include "testread/test_text.hpp"

#include <algorithm>
#include <cmath>

namespace responda {

namespace {

double beatBreakevenPieces(const PlanRequest& request, const TestOffer& offer) {
    const Breakeven& breakeven = offer.breakeven;
    if (breakeven.outcome != BreakevenCase::Reached) {
        throw PlanRefused("--expect: no test can show the response above the breakeven: " +
                          std::string(noBreakevenReason(breakeven.outcome)));
    }
    const double breakevenFraction = static_cast<double>(breakeven.responsePct.value()) / 100.0;
    // Written as a negation so that a NaN is refused too. A response equal to the breakeven is
    // also refused, since it leaves no gap for a test to show.
    if (!(request.expected.fraction() > breakevenFraction)) {
        throw PlanRefused("--expect: " + request.expected.text +
                          " percent is not above the breakeven of " +
                          fourDecimals(breakeven.responsePct.value()) +
                          " percent: no test can show the response above it");
    }
    return piecesToBeatBreakeven(request.expected.fraction(), breakevenFraction,
                                 request.confidence.fraction(), request.power.fraction());
}

double exactPiecesOf(const PlanRequest& request, const TestOffer& offer) {
    switch (request.goal) {
    case PlanGoal::Precision:
        return piecesForPrecision(request.expected.fraction(), request.margin.fraction(),
                                  request.confidence.fraction());
    case PlanGoal::Versus:
        return piecesPerCellVersus(request.expected.fraction(), request.other.fraction(),
                                   request.confidence.fraction(), request.power.fraction());
    case PlanGoal::BeatBreakeven:
        break;
    }
    // The breakeven is looked at for this goal alone, so an offer without one can still be planned
    // for precision or versus.
    return beatBreakevenPieces(request, offer);
}

const char* optionOf(PlanGoal goal) {
    switch (goal) {
    case PlanGoal::Precision:
        return "--precision";
    case PlanGoal::Versus:
        return "--versus";
    case PlanGoal::BeatBreakeven:
        break;
    }
    return "--expect";
}

} // namespace

PlanFigures planTest(const PlanRequest& request, const TestOffer& offer) {
    PlanFigures figures;
    figures.exactPieces = exactPiecesOf(request, offer);
    const double pieces = std::ceil(figures.exactPieces);
    // Has to stand before the cast below, because converting a double too large for the integer
    // type is undefined. The negated form also catches NaN.
    if (!(pieces <= static_cast<double>(MostPieces))) {
        throw PlanRefused(std::string(optionOf(request.goal)) +
                          ": the test would need more than 1,000,000,000 pieces");
    }
    // An exact 1234.2 becomes 1235 pieces, and an exact 0 still gives a test of one piece.
    figures.pieces = std::max<std::uint64_t>(static_cast<std::uint64_t>(pieces), 1);
    figures.expectedOrders = static_cast<double>(figures.pieces) * request.expected.fraction();
    figures.testCost = mailingOf(offer, figures.pieces).mediaCost;
    // Takes the response in percent, where the orders above use the fraction.
    figures.expectedProfit = profitAt(offer, figures.pieces, request.expected.pct);
    return figures;
}

} // namespace responda
