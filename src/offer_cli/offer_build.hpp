#pragma once

// The engine's offer for one cost and price, as the command line describes the rest.

#include "offer_cli/offer_defaults.hpp"

namespace responda {

// `cost` is the cost per thousand of a Quick Check or the cost of a space ad's space.
// Throws CalculationFailure when the offer's own arithmetic fails.
Offer offerFor(const OfferReading& reading, const OfferDefaults& defaults, float cost, float price);

} // namespace responda
