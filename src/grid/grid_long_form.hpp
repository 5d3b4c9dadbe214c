#pragma once

// The grid in long form, for a pivot table or a data frame: one record per cell with
// every figure, the column's breakeven, and each default as used with where it came
// from. As CSV (--tidy) or as one JSON document (--json).

#include "grid/grid.hpp"
#include "offer_cli/offer_defaults.hpp"
#include "offer_cli/text_sink.hpp"

#include <string>

namespace responda {

std::string renderTidy(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid);
// The document a part at a time, the largest a column's cells, so that a grid of any
// size is written without the whole document in memory.
void writeJson(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid,
               const TextSink& write);

} // namespace responda
