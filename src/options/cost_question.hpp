#pragma once

// The cost dialogue both options menus share: the collection cost of an unpaid order
// or the cost of a return.

#include "console/console.hpp"
#include "console/screen_page.hpp"
#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"

#include <span>

namespace responda {

// On a page of its own: the answer picks the cost, and a new return cost is asked and
// stored here. True when the user picked the collection cost, which the caller asks
// with askCollectionCost and folds in its own way.
bool collectionCostChosen(Console& console, OfferEntry& entry, std::span<const PageLine> page);
Figure askCollectionCost(Console& console);

} // namespace responda
