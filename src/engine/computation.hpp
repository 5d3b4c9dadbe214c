#pragma once

// The solver and the evaluation on the offer as the screens keep it: the offer is read
// from the entry, each computation starts from the previous results (the figures a
// failure part way does not reach stay as they were, and the screens show them), and
// every figure worked out is returned, for the screens to keep (keepComputed). What
// differs between the analyses comes as an argument, chosen by the screen that calls.
// A failure throws a FailedPartWay with the figures as far as the computation came,
// which the screens keep too.

#include "engine/evaluation.hpp"
#include "engine/offer.hpp"
#include "engine/solver.hpp"
#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"

namespace responda {

// The offer as entered.
Offer offerOf(const OfferEntry& entry, OfferKind kind);

// Whether a solve brings the cost of an unpaid order up to date from the fulfillment
// and collection costs, or keeps the one an option or a hand-over has set.
enum class UnpaidOrderCost { Update, Keep };

// Works out mediaCost, marginPerOrder and (unless kept) unpaidOrderCost, then solves.
BreakevenSolve solvedBreakeven(const OfferEntry& entry, const AnalysisResults& previous,
                               UnpaidOrderCost unpaidCost);
// The space ad's solve: only marginPerOrder is worked out again.
BreakevenSolve solvedBreakevenAsIs(const OfferEntry& entry, const AnalysisResults& previous);

struct EvaluationOptions {
    OfferKind kind = OfferKind::Mailing;
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    GrossSales grossSales = GrossSales::Computed;
};

// The profit figures at the previous results' responsePct.
EvaluationRun evaluatedAtResponse(const OfferEntry& entry, const AnalysisResults& previous,
                                  EvaluationOptions options);
// What became of the breakeven the results hold.
BreakevenCase breakevenCaseOf(const AnalysisResults& results);

// The response whose cost per customer meets targetCostPerCustomer, searched from the
// previous results' responsePct; see searchTargetFrom.
EvaluationRun searchedTargetResponse(const OfferEntry& entry, const AnalysisResults& previous);

} // namespace responda
