#pragma once

// The arithmetic behind every analysis: the breakeven solver, the evaluation at a
// response and the search for a targeted cost per customer. Subroutines on the
// working figures, no I/O; a failure throws CalculationFailure.

#include "model/default_values.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

// The breakeven response is never stated above this percent; a response this large
// is shown through a picture of its own.
inline constexpr float ResponseCap = 1800.0f;

// Brings mediaCost, marginPerOrder and (unless the option taken
// brings its own) unpaidOrderCost up
// to date, then solves.
void solveBreakeven(MailingAnalysis& m, const DefaultValues& defaults);
// The space ad's solve: only marginPerOrder is brought up to date.
void solveBreakevenAsIs(MailingAnalysis& m, const DefaultValues& defaults);
// The profit figures at responsePct; after the target-cost option the target
// search instead.
void evaluateAtResponse(MailingAnalysis& m);
// The response whose cost per customer meets targetCostPerCustomer, searched from
// responsePct. A search that can never meet it (it comes back to a response it has
// met, or the response runs away) fails with CalculationFailure.
void searchTargetResponse(MailingAnalysis& m);

} // namespace responda
