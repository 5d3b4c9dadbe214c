#pragma once

// The solver and the evaluation on the working figures of the screens: the offer is
// read from them and every figure worked out is kept in them, also as far as a failed
// computation came. What differs between the analyses comes as an argument, chosen by
// the screen that calls. A failure throws CalculationFailure.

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

// Brings mediaCost, marginPerOrder and (unless kept) unpaidOrderCost up to date, then
// solves.
void solveBreakeven(MailingAnalysis& m, UnpaidOrderCost unpaidCost);
// The space ad's solve: only marginPerOrder is brought up to date.
void solveBreakevenAsIs(MailingAnalysis& m);

struct EvaluationOptions {
    OfferKind kind = OfferKind::Mailing;
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    GrossSales grossSales = GrossSales::Computed;
};

// The profit figures at responsePct.
void evaluateAtResponse(MailingAnalysis& m, EvaluationOptions options);
// What became of the breakeven the working figures hold.
BreakevenCase breakevenCaseOf(const MailingAnalysis& m);

// The response whose cost per customer meets targetCostPerCustomer, searched from
// responsePct; see searchTargetInto.
void searchTargetResponse(MailingAnalysis& m);

} // namespace responda
