#include "grid/grid_build.hpp"

namespace responda {

Offer columnOffer(const GridRequest& request, const OfferDefaults& defaults, float across) {
    const bool costs = request.columns == GridColumns::Cost;
    const float cost = costs ? across : request.fixed.value;
    const float price = costs ? request.fixed.value : across;
    return offerFor(request.offer, defaults, cost, price);
}

namespace {

ColumnBreakeven columnBreakeven(OfferAnalysis analysis, const Offer& offer) {
    try {
        const Breakeven breakeven = solveOffer(offer);
        if (breakeven.outcome != BreakevenCase::Reached) {
            return {breakeven.outcome, 0.0f};
        }
        const Figure shown = analysis == OfferAnalysis::QuickCheck
                                 ? breakeven.responsePct
                                 : spaceAdBreakevenOrdersShown(breakeven);
        return {BreakevenCase::Reached, shown.value()};
    } catch (const CalculationFailure&) {
        return {BreakevenCase::Failed, 0.0f};
    }
}

float chosenFigure(GridFigure figure, const Evaluation& evaluation) {
    switch (figure) {
    case GridFigure::Profit:
        break;
    case GridFigure::Roi:
        // The screens show a loss's R.O.I. as a positive percent in brackets; here it
        // carries the loss's sign.
        return evaluation.netProfit < 0 ? -evaluation.roiPct.value() : evaluation.roiPct.value();
    case GridFigure::PerOrder:
        return evaluation.profitPerPaidOrder.value();
    }
    return evaluation.netProfit.value();
}

std::optional<float> cell(const GridRequest& request, const Offer& offer, const ListedValue& row) {
    const float responsePct = request.offer.analysis == OfferAnalysis::QuickCheck
                                  ? row.value
                                  : spaceAdResponseForOrders(row.value);
    try {
        return chosenFigure(request.figure, evaluateOffer(offer, responsePct));
    } catch (const CalculationFailure&) {
        return std::nullopt;
    }
}

} // namespace

Grid buildGrid(const GridRequest& request, const OfferDefaults& defaults) {
    Grid grid{request.offer.analysis, request.figure, request.columns, request.rows, {}};
    grid.columns.reserve(request.across.size());
    for (const ListedValue& value : request.across) {
        GridColumn column{value, {}, {}};
        try {
            const Offer offer = columnOffer(request, defaults, value.value);
            column.breakeven = columnBreakeven(request.offer.analysis, offer);
            column.cells.reserve(request.rows.size());
            for (const ListedValue& row : request.rows) {
                column.cells.push_back(cell(request, offer, row));
            }
        } catch (const CalculationFailure&) {
            // The offer itself cannot be built: every figure of the column fails.
            column.breakeven = {BreakevenCase::Failed, 0.0f};
            column.cells.assign(request.rows.size(), std::nullopt);
        }
        grid.columns.push_back(std::move(column));
    }
    return grid;
}

} // namespace responda
