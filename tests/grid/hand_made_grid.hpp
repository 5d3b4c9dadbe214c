#pragma once

// Small grids made by hand for the table's and the chart's tests, and the lines of what
// they render.

#include "grid/grid.hpp"
#include "grid/grid_table.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace responda::testing {

inline std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The table as it is written, whole.
inline std::string tableText(const Grid& grid, int width) {
    std::string text;
    writeTable(grid, width, appendingTo(text));
    return text;
}

inline ListedValue value(float v) {
    std::ostringstream text;
    text << v;
    return {text.str(), v};
}

// Profit rising with the response from a loss, one column a price.
inline Grid risingGrid(int columns, std::vector<float> responses) {
    Grid grid;
    for (float response : responses) {
        grid.rows.push_back(value(response));
    }
    for (int c = 0; c < columns; ++c) {
        GridColumn column{
            value(40.0f + static_cast<float>(c)), {BreakevenCase::Reached, 1.5f}, {}, {}};
        for (float response : responses) {
            column.cells.push_back((response - 1.5f) * 20000.0f * static_cast<float>(c + 1));
        }
        grid.columns.push_back(column);
    }
    return grid;
}

} // namespace responda::testing
