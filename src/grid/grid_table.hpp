#pragma once

// The grid for people: the columns' prices or costs across the top, a row per response
// or number of orders, the breakeven row, and notes for the words in it. Split into
// blocks of columns that each fit the width.

#include "grid/grid.hpp"
#include "offer_cli/text_sink.hpp"

#include <string>

namespace responda {

// A line at a time; every cell's text is worked out first, for the columns' widths.
void writeTable(const Grid& grid, int width, const TextSink& write);

// A line for each word of the breakeven row and for a cell whose arithmetic failed,
// saying what it means; empty when there is none.
std::string breakevenNotes(const Grid& grid, int width);

} // namespace responda
