/*
 * Works out a grid column by column: buildGrid makes an offer from each value across, solves its
 * breakeven, then evaluates that offer at every row. Arithmetic failures are caught at three
 * levels, so a bad cell empties only itself, while a failed breakeven or an offer that cannot be
 * built empties its whole column and leaves the others intact. Each column keeps one entry per row
 * in both of its lists, whatever fails.
 */
#include "grid/grid_build.hpp"

namespace responda {

float figureOf(GridFigure figure, const CellFigures& cell) {
    switch (figure) {
    // Profit leaves the switch for the final return, which also gives a result for a value outside
    // the enumeration.
    case GridFigure::Profit:
        break;
    case GridFigure::Roi:
        return cell.roiPct;
    case GridFigure::PerOrder:
        return cell.profitPerOrder;
    case GridFigure::CostPerOrder:
        return cell.costPerOrder;
    case GridFigure::ProfitPerThousand:
        return cell.profitPerThousand;
    }
    return cell.profit;
}

// The column value replaces either the cost or the price, and the fixed value supplies the other.
// With the price fixed at 20 and costs of 30 and 40 across, the offers are 30 with 20 and 40 with
// 20.
Offer columnOffer(const GridRequest& request, const OfferDefaults& defaults, float across) {
    const bool costs = request.columns == GridColumns::Cost;
    const float cost = costs ? across : request.fixed.value;
    const float price = costs ? request.fixed.value : across;
    return offerFor(request.offer, defaults, cost, price);
}

namespace {

float responseOf(OfferAnalysis analysis, float row) {
    // A Quick Check row is already a percent; a space ad row is a number of orders and has to be
    // converted before the evaluation.
    return analysis == OfferAnalysis::QuickCheck ? row : spaceAdResponseForOrders(row);
}

ColumnBreakeven breakevenOf(OfferAnalysis analysis, const Breakeven& breakeven) {
    if (breakeven.outcome != BreakevenCase::Reached) {
        return {breakeven.outcome, 0.0f, 0.0f};
    }
    if (analysis == OfferAnalysis::QuickCheck) {
        return {BreakevenCase::Reached, breakeven.responsePct.value(),
                breakeven.responsePct.value()};
    }
    return {BreakevenCase::Reached, spaceAdBreakevenOrdersShown(breakeven).value(),
            breakeven.orders.value()};
}

// The solve, then the evaluation at its breakeven that the results screen makes right
// after it: when that fails, the interactive program throws the entry away.
ColumnBreakeven columnBreakeven(OfferAnalysis analysis, const Offer& offer) {
    try {
        const Breakeven breakeven = solveOffer(offer);
        // The result is dropped on purpose: the call matters only for the failure it may throw,
        // which turns the column's breakeven into Failed.
        evaluateOffer(offer, breakeven.responsePct.value());
        return breakevenOf(analysis, breakeven);
    } catch (const CalculationFailure&) {
        return {BreakevenCase::Failed, 0.0f, 0.0f};
    }
}

CellFigures figuresOf(const Evaluation& e) {
    return {.profit = e.netProfit.value(),
            .roiPct = signedRoiPct(e).value(),
            .profitPerOrder = e.profitPerPaidOrder.value(),
            .costPerOrder = e.mediaCostPerPaidOrder.value(),
            .profitPerThousand = profitPerThousandPieces(e).value()};
}

std::optional<CellFigures> cell(OfferAnalysis analysis, const Offer& offer,
                                const ListedValue& row) {
    try {
        // figuresOf runs inside the try as well, so a failure in the signed R.O.I. or the profit
        // per thousand empties the cell just as one in the evaluation does.
        return figuresOf(evaluateOffer(offer, responseOf(analysis, row.value)));
    } catch (const CalculationFailure&) {
        return std::nullopt;
    }
}

void fillColumn(GridColumn& column, const GridRequest& request, const Offer& offer) {
    const OfferAnalysis analysis = request.offer.analysis;
    column.breakeven = columnBreakeven(analysis, offer);
    column.figures.reserve(request.rows.size());
    column.cells.reserve(request.rows.size());
    for (const ListedValue& row : request.rows) {
        // Only Failed blanks the rows. An offer with no possible breakeven still has figures at a
        // given response, so its cells are evaluated.
        const std::optional<CellFigures> figures = column.breakeven.state == BreakevenCase::Failed
                                                       ? std::nullopt
                                                       : cell(analysis, offer, row);
        column.figures.push_back(figures);
        // The chosen figure is taken from the full set just stored, so the two lists agree and are
        // empty at the same rows.
        column.cells.push_back(figures ? std::optional(figureOf(request.figure, *figures))
                                       : std::nullopt);
    }
}

} // namespace

Grid buildGrid(const GridRequest& request, const OfferDefaults& defaults) {
    Grid grid{request.offer.analysis, request.figure, request.columns, request.rows, {}};
    grid.columns.reserve(request.across.size());
    for (const ListedValue& value : request.across) {
        GridColumn column{value, {}, {}, {}};
        try {
            fillColumn(column, request, columnOffer(request, defaults, value.value));
        } catch (const CalculationFailure&) {
            // The offer itself cannot be built: every figure of the column fails.
            column.breakeven = {BreakevenCase::Failed, 0.0f, 0.0f};
            // assign replaces whatever the lists held, so their length is exactly the number of
            // rows and a row's index stays valid in this column too.
            column.cells.assign(request.rows.size(), std::nullopt);
            column.figures.assign(request.rows.size(), std::nullopt);
        }
        grid.columns.push_back(std::move(column));
    }
    return grid;
}

} // namespace responda
