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
};

struct GridColumn {
    ListedValue heading;
    ColumnBreakeven breakeven;
    // One per row; empty where the arithmetic fails. A loss is below 0 for every figure,
    // R.O.I. included.
    std::vector<std::optional<float>> cells;
};

struct Grid {
    OfferAnalysis analysis = OfferAnalysis::QuickCheck;
    GridFigure figure = GridFigure::Profit;
    GridColumns across = GridColumns::Price;
    std::vector<ListedValue> rows;
    std::vector<GridColumn> columns;
};

} // namespace responda
