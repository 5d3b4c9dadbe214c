#pragma once

// The grid in long form, for a pivot table or a data frame: one record per cell with
// every figure, the column's breakeven, and each default as used with where it came
// from. As CSV (--tidy) or as one JSON document (--json).

#include "grid/grid.hpp"
#include "offer_cli/offer_defaults.hpp"
#include "offer_cli/text_sink.hpp"

#include <string>

namespace responda {

// Each written a part at a time, so that a grid of any size is written without the
// whole text in memory: the CSV a record at a time, the JSON document's largest part
// a column's cells.
void writeTidy(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid,
               const TextSink& write);
void writeJson(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid,
               const TextSink& write);

} // namespace responda
