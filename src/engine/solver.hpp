#pragma once

// The breakeven solver: a first estimate, then correction passes in three phases.
// Works on figures of its own, which the working figures of the screens mirror.

#include "core/failed_part_way.hpp"
#include "engine/offer.hpp"

namespace responda {

// The breakeven response is never stated above this percent; a response this large
// is shown through a picture of its own.
inline constexpr float ResponseCap = 1800.0f;

// True when a breakeven can be sought: the price above the fulfillment cost.
bool breakevenCanExist(const Offer& offer);
// Solves an offer whose breakeven can exist. The figures start as `start`, and those the
// solve does not reach keep its values: a failure throws FailedPartWay<SolverFigures>
// with the figures as far as the solve came. So does a solve that can never settle (it
// comes back to an estimate it has met, or the estimate runs away).
SolverFigures solveFrom(const Offer& offer, SolverFigures start);

} // namespace responda
