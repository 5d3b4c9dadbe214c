#pragma once

// The profit figures of an offer at a response, and the search for the response whose
// cost per customer meets a target.

#include "engine/offer.hpp"

namespace responda {

// Where initial orders below one are raised to one order.
enum class OrderFloor {
    BeforeReturns, // the unpaid orders are taken from the unraised count
    AfterSplit,    // Catalog Cash: all its orders are split unraised
    None,          // the target search never raises them
};

OrderFloor orderFloorOf(OfferKind kind);

// Whether the evaluation works out gross sales or leaves the caller's own.
enum class GrossSales { Computed, Kept };

// Writes the figures into `e` in the order they are worked out, so that a failure
// leaves `e` as far as the evaluation came.
void evaluateInto(const Offer& offer, Figure responsePct, OrderFloor floor, GrossSales gross,
                  Evaluation& e);

// Searches down from `responsePct` for the response at which the cost per customer
// comes within the window of `targetCostPerCustomer`, leaving that response and the
// figures of the last evaluation. A search that can never meet it (it comes back to a
// response it has met, or the response runs away) fails with CalculationFailure.
void searchTargetInto(const Offer& offer, Figure targetCostPerCustomer, Figure& responsePct,
                      Evaluation& e);

} // namespace responda
