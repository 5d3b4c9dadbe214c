#pragma once

// What it takes to break even, under the offer lines of the results screen.

#include "console/line_sink.hpp"
#include "model/mailing_analysis.hpp"

#include <string_view>

namespace responda {

// Mailing and space ad alike. Kept on purpose: docs/behaviour.md, Mailing results and
// options.
inline constexpr std::string_view PriceBelowFulfillmentLine =
    " With selling price below fulfiilment cost, you'll never break even.";

// The statements the breakeven lines can make, in the order they are tested.
enum class BreakevenStatement {
    PriceBelowFulfillment, // no breakeven: the profit lines follow at once
    Impossible,            // unpaids and returns eat the margin
    Hopeless,              // a breakeven response at the cap
    NoUnpaidsOrReturns,
    ReturnsOnly,
    UnpaidsOnly,
    UnpaidsAndReturns, // both rates non-zero, or a rate negative
};

BreakevenStatement breakevenStatement(const MailingAnalysis& m);
// True when a breakeven response is stated, so the first screen's totals may follow.
bool statesBreakeven(BreakevenStatement c);

// Brings up to date what the lines show: the breakeven counts for display and, where no
// breakeven can be stated, the evaluation at the response.
void prepareBreakevenLines(MailingAnalysis& m);
void printBreakevenLines(LineSink& sink, const MailingAnalysis& m, BreakevenStatement c);

// The two lines saying unpaid and return costs eat the whole margin of the paid orders.
void printBreakevenImpossible(LineSink& sink, const MailingAnalysis& m);

// A breakeven response at the cap is one the solver stopped short of: it is stated in
// one line, without an order count. Mailing and space ad alike.
bool breakevenBeyondReach(const MailingAnalysis& m);
void printBreakevenBeyondReach(LineSink& sink);

} // namespace responda
