#pragma once

// The offer a test is judged against: a Quick Check at its cost per thousand and price as
// the shared reading of an offer builds it, its breakeven solved once by the engine, and
// the same offer mailed at any quantity.

#include "offer_cli/offer_defaults.hpp"

#include <cstdint>
#include <optional>

namespace responda {

struct TestOffer {
    OfferReading reading;
    OfferDefaults defaults;
    float costPerThousand = 0.0f;
    float sellingPrice = 0.0f;
    Breakeven breakeven; // the engine's at the Quick Check's own 100,000 pieces
};

// Solves the breakeven. Throws CalculationFailure when the engine's arithmetic fails.
TestOffer testOfferOf(const OfferReading& reading, const OfferDefaults& defaults,
                      float costPerThousand, float sellingPrice);

// The same offer mailed at `pieces`, as option 4 of the options menu sets them.
Offer mailingOf(const TestOffer& offer, std::uint64_t pieces);

// The response, as a fraction, that the test's must exceed for the rollout's to beat
// the breakeven when the rollout answers `falloffPct` percent below the test; none
// when the offer has no breakeven to beat.
std::optional<double> responseToBeat(const TestOffer& offer, double falloffPct);

// The net profit of `pieces` mailed at a response in percent (the engine's evaluation).
Figure profitAt(const TestOffer& offer, std::uint64_t pieces, double responsePct);

} // namespace responda
