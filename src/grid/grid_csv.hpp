#pragma once

// The machine-readable grid: a heading row of the columns' values, a row per response
// or number of orders, and the breakeven row.

#include "grid/grid.hpp"
#include "offer_cli/text_sink.hpp"

#include <string>

namespace responda {

// The name of the rows' axis, as the CSV heads it.
std::string_view rowAxisName(OfferAnalysis analysis);

// The name of the columns' axis: "price", "cpm" or "space cost".
std::string_view columnAxisName(OfferAnalysis analysis, GridColumns across);

// A line at a time.
void writeCsv(const Grid& grid, const TextSink& write);

} // namespace responda
