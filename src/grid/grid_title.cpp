/*
 * Builds the text above a table or chart: a wrapped headline naming the analysis, the figure and
 * the two axes, then the assumptions. The headline and the fixed figure both depend on which offer
 * figure runs across the columns.
 */
#include "grid/grid_title.hpp"

#include "offer_cli/offer_assumptions.hpp"

namespace responda {

namespace {

std::string_view figureWords(const GridRequest& request) {
    switch (request.figure) {
    case GridFigure::Profit:
        return request.offer.analysis == OfferAnalysis::QuickCheck ? "profit or loss of the mailing"
                                                                   : "profit or loss of the ad";
    case GridFigure::Roi:
        return "R.O.I. percent";
    case GridFigure::PerOrder:
        return "profit per paid order";
    case GridFigure::CostPerOrder:
        return "cost per paid order (the media cost per customer)";
    case GridFigure::ProfitPerThousand:
        return "profit per thousand pieces";
    }
    return {};
}

std::string headline(const GridRequest& request) {
    const bool quick = request.offer.analysis == OfferAnalysis::QuickCheck;
    const bool costs = request.columns == GridColumns::Cost;
    // A Quick Check of profit across prices reads "Quick Check: the profit or loss of the mailing,
    // by response and selling price".
    return std::string(quick ? "Quick Check" : "Space ad") + ": the " +
           std::string(figureWords(request)) + (quick ? ", by response and " : ", by orders and ") +
           (costs ? (quick ? "cost per thousand" : "cost of space") : "selling price");
}

// The figure that runs across the columns has no single value to state, so it is left empty and
// just the fixed one is passed to assumptionLines.
OfferFigures fixedFigures(const GridRequest& request) {
    if (request.columns == GridColumns::Cost) {
        return {.cost = std::nullopt, .price = request.fixed.value};
    }
    return {.cost = request.fixed.value, .price = std::nullopt};
}

} // namespace

std::string renderTitle(const GridRequest& request, const OfferDefaults& defaults, int width) {
    const auto lines = assumptionLines(request.offer, defaults, fixedFigures(request));
    return wrapText(headline(request), width) +
           renderAssumptions(lines, request.offer, defaults, width);
}

} // namespace responda
