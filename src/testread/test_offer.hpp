#pragma once

// The offer a test is judged against: a Quick Check at its cost per thousand and price,
// its breakeven solved once by the engine, and the same offer mailed at any quantity.

#include "engine/offer.hpp"

#include <cstdint>
#include <optional>

namespace responda {

struct TestOffer {
    DefaultValues defaults; // normalised
    QuickCheckTerms terms;  // at the Quick Check's own 100,000 pieces
    Breakeven breakeven;    // the engine's, as the results screen shows it
};

// Solves the breakeven. Throws CalculationFailure when the engine's arithmetic fails.
TestOffer testOfferOf(const DefaultValues& defaults, const QuickCheckTerms& terms);

// The same offer mailed at `pieces`, as option 4 of the options menu sets them.
Offer mailingOf(const TestOffer& offer, std::uint64_t pieces);

// The response, as a fraction, that the test's must exceed for the rollout's to beat
// the breakeven when the rollout answers `falloffPct` percent below the test; none
// when the offer has no breakeven to beat.
std::optional<double> responseToBeat(const TestOffer& offer, double falloffPct);

// The net profit of `pieces` mailed at a response in percent (the engine's evaluation).
Figure profitAt(const TestOffer& offer, std::uint64_t pieces, double responsePct);

} // namespace responda
