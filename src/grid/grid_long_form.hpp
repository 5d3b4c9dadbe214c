#pragma once

// The grid in long form, for a pivot table or a data frame: one record per cell with
// every figure, the column's breakeven, and each default as used with where it came
// from. As CSV (--tidy) or as one JSON document (--json).

#include "grid/grid.hpp"
#include "offer_cli/offer_defaults.hpp"

#include <string>

namespace responda {

std::string renderTidy(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid);
std::string renderJson(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid);

} // namespace responda
