#pragma once

// A worked-out grid: one column per offer, one row per response or number of orders,
// each cell the chosen figure there, and each column's breakeven.

#include "engine/breakeven_case.hpp"
#include "grid/grid_request.hpp"

#include <optional>
#include <vector>

namespace responda {

struct ColumnBreakeven {
    BreakevenCase state = BreakevenCase::Failed;
    // With Reached: the response in percent (Quick Check), or the orders as the space
    // ad's screens show them.
    float value = 0.0f;
    // With Reached: the response or the orders as the solver left them, before the
    // screens' rounding.
    float solved = 0.0f;
};

// Every figure of a cell. A loss is below 0 for each, R.O.I. included.
struct CellFigures {
    float profit = 0.0f;
    float roiPct = 0.0f;
    float profitPerOrder = 0.0f;
    float costPerOrder = 0.0f; // the media cost per paid order, the screens' cost per customer
    float profitPerThousand = 0.0f;
};

float figureOf(GridFigure figure, const CellFigures& cell);

struct GridColumn {
    ListedValue heading;
    ColumnBreakeven breakeven;
    // One per row, the chosen figure; empty where the arithmetic fails.
    std::vector<std::optional<float>> cells;
    // One per row, every figure, for the long forms; empty where the arithmetic fails.
    std::vector<std::optional<CellFigures>> figures;
};

struct Grid {
    OfferAnalysis analysis = OfferAnalysis::QuickCheck;
    GridFigure figure = GridFigure::Profit;
    GridColumns across = GridColumns::Price;
    std::vector<ListedValue> rows;
    std::vector<GridColumn> columns;
};

} // namespace responda
