#pragma once

// The grid worked out on the engine: each column's offer built as the interactive entry
// builds it and solved once, then evaluated at every row.

#include "engine/offer.hpp"
#include "grid/grid.hpp"
#include "offer_cli/offer_build.hpp"

namespace responda {

// The offer of the column whose price or cost is `across`.
Offer columnOffer(const GridRequest& request, const OfferDefaults& defaults, float across);

Grid buildGrid(const GridRequest& request, const OfferDefaults& defaults);

} // namespace responda
