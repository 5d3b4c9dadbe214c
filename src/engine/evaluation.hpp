#pragma once

// The profit figures of an offer at a response, and the search for the response whose
// cost per customer meets a target.

#include "core/failed_part_way.hpp"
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

// The figures at `responsePct`, starting as `start`: a figure the evaluation leaves
// alone (gross sales, where kept) keeps its value there. A failure throws
// FailedPartWay<Evaluation> with the figures as far as the evaluation came.
Evaluation evaluateFrom(const Offer& offer, Figure responsePct, OrderFloor floor, GrossSales gross,
                        Evaluation start);

// Whether the figures state a profit, which a net profit of 0 is, rather than a loss.
bool statesProfit(const Evaluation& e);
// Whether each paid order earns something; otherwise the per-order lines state a loss.
bool earnsPerPaidOrder(const Evaluation& e);

// Searches down from the response of `start` for the response at which the cost per
// customer comes within the window of `targetCostPerCustomer`, and returns that response
// with the figures of the last evaluation. A failure throws FailedPartWay<EvaluationRun>
// with both as far as the search came, as does a search that can never meet the target
// (it comes back to a response it has met, or the response runs away).
EvaluationRun searchTargetFrom(const Offer& offer, Figure targetCostPerCustomer,
                               EvaluationRun start);

} // namespace responda
