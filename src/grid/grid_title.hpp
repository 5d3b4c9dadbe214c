#pragma once

// The title block above the table or chart: the analysis, the figure shown, the fixed
// offer figures and every assumption used, each with where it came from.

#include "grid/grid_request.hpp"
#include "offer_cli/offer_defaults.hpp"

#include <string>

namespace responda {

std::string renderTitle(const GridRequest& request, const OfferDefaults& defaults, int width);

} // namespace responda
