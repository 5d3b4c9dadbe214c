#pragma once

// The solver and the evaluation on the working figures of the screens: the offer is
// read from them and every figure worked out is returned, for the screens to keep
// (keepComputed). What differs between the analyses comes as an argument, chosen by
// the screen that calls. A failure throws a FailedPartWay with the figures as far as
// the computation came, which the screens keep too.

#include "engine/evaluation.hpp"
#include "engine/offer.hpp"
#include "engine/solver.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

// The offer as the working figures hold it.
Offer offerOf(const MailingAnalysis& m, OfferKind kind);

// Whether a solve brings the cost of an unpaid order up to date from the fulfillment
// and collection costs, or keeps the one an option or a hand-over has set.
enum class UnpaidOrderCost { Update, Keep };

// Works out mediaCost, marginPerOrder and (unless kept) unpaidOrderCost, then solves.
BreakevenSolve solvedBreakeven(const MailingAnalysis& m, UnpaidOrderCost unpaidCost);
// The space ad's solve: only marginPerOrder is worked out again.
BreakevenSolve solvedBreakevenAsIs(const MailingAnalysis& m);

struct EvaluationOptions {
    OfferKind kind = OfferKind::Mailing;
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    GrossSales grossSales = GrossSales::Computed;
};

// The profit figures at responsePct.
EvaluationRun evaluatedAtResponse(const MailingAnalysis& m, EvaluationOptions options);
// What became of the breakeven the working figures hold.
BreakevenCase breakevenCaseOf(const MailingAnalysis& m);

// The response whose cost per customer meets targetCostPerCustomer, searched from
// responsePct; see searchTargetFrom.
EvaluationRun searchedTargetResponse(const MailingAnalysis& m);

} // namespace responda
