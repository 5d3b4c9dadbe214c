#include "grid/grid_csv.hpp"

#include "grid/grid_text.hpp"

namespace responda {

std::string_view rowAxisName(OfferAnalysis analysis) {
    return analysis == OfferAnalysis::QuickCheck ? "response %" : "orders";
}

std::string_view columnAxisName(OfferAnalysis analysis, GridColumns across) {
    if (across == GridColumns::Price) {
        return "price";
    }
    return analysis == OfferAnalysis::QuickCheck ? "cpm" : "space cost";
}

std::string renderCsv(const Grid& grid) {
    std::string csv(rowAxisName(grid.analysis));
    const std::string axis(columnAxisName(grid.analysis, grid.across));
    for (const GridColumn& column : grid.columns) {
        csv += "," + axis + " " + column.heading.text;
    }
    csv += "\n";
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        csv += grid.rows[row].text;
        for (const GridColumn& column : grid.columns) {
            const std::optional<float>& cell = column.cells[row];
            csv += "," + (cell ? csvCell(grid.figure, *cell) : std::string("error"));
        }
        csv += "\n";
    }
    csv += "breakeven";
    for (const GridColumn& column : grid.columns) {
        csv += "," + csvBreakeven(grid.analysis, column.breakeven);
    }
    csv += "\n";
    return csv;
}

} // namespace responda
