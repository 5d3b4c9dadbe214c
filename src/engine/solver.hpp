#pragma once

// The breakeven solver: a first estimate, then correction passes in three phases.
// Works on figures of its own, which the working figures of the screens mirror.

#include "engine/offer.hpp"

namespace responda {

// The breakeven response is never stated above this percent; a response this large
// is shown through a picture of its own.
inline constexpr float ResponseCap = 1800.0f;

// True when a breakeven can be sought: the price above the fulfillment cost.
bool breakevenCanExist(const Offer& offer);
// Solves an offer whose breakeven can exist, writing into `s` pass by pass, so that a
// failure leaves `s` as far as the solve came. A solve that can never settle (it comes
// back to an estimate it has met, or the estimate runs away) fails with
// CalculationFailure.
void solveInto(const Offer& offer, SolverFigures& s);

} // namespace responda
