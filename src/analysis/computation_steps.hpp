#pragma once

// The mailing analyses' way through the computation: each step solves or evaluates
// and names the screen that follows.

#include "engine/computation.hpp"
#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// The evaluation at responsePct as the mailing analysis in use makes it (where its
// orders are raised to one, whether it keeps gross sales of its own); with the
// target-cost choice pending, the target search instead, which ends the choice.
void evaluateMailing(const OfferEntry& entry, AnalysisResults& results, ScreenState& screen);

// Brings up to date what the breakeven lines show: the breakeven counts as stated and,
// where no breakeven can be stated, the evaluation at the response.
void prepareBreakevenLines(const OfferEntry& entry, AnalysisResults& results, ScreenState& screen);

// Fulfillment cost and, unless brought along, the rates from the defaults; then a solve.
Step prepareFromPrice(Session& session);
// "P R O C E S S I N G" while the breakeven is solved; then the results.
Step recalculate(Session& session);
// Chooses the response to evaluate; then the report, when one was asked for, or the checks.
Step refreshResults(Session& session);
// The price and breakeven checks, then the evaluation or the results; a report returns here.
Step refreshResultsChecks(Session& session);
// Evaluates at the response already chosen and names the results screen.
Step refreshResultsEvaluate(Session& session);
// The search for a targeted cost per customer, then the results at the response found.
// A search that gives up puts back the entry and the results as they were before the
// search was asked for, says so and shows the results at the earlier response.
Step searchTargetOrRestore(Session& session, const OfferEntry& entryBefore,
                           const AnalysisResults& resultsBefore);

} // namespace responda
