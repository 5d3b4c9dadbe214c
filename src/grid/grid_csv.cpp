/*
 * Writes the grid as comma-separated lines: a heading, one line for each row of the grid, and the
 * breakevens last. The names of the two axes are kept here too, and the chart takes its row axis
 * name from them.
 */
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

// The sink gets one complete line a call, newline included. Price columns 10 and 12 of a Quick
// Check are headed "response %,price 10,price 12".
void writeCsv(const Grid& grid, const TextSink& write) {
    std::string line(rowAxisName(grid.analysis));
    const std::string axis(columnAxisName(grid.analysis, grid.across));
    for (const GridColumn& column : grid.columns) {
        line += "," + axis + " " + column.heading.text;
    }
    write(line + "\n");
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        line = grid.rows[row].text;
        for (const GridColumn& column : grid.columns) {
            // A failed cell is written as a word, so later columns keep their place.
            const std::optional<float>& cell = column.cells[row];
            line += "," + (cell ? csvCell(grid.figure, *cell) : std::string("error"));
        }
        write(line + "\n");
    }
    line = "breakeven";
    for (const GridColumn& column : grid.columns) {
        line += "," + csvBreakeven(grid.analysis, column.breakeven);
    }
    write(line + "\n");
}

} // namespace responda
