#pragma once

// What it takes to break even, under the offer lines of the results screen.

#include "console/line_sink.hpp"
#include "engine/breakeven_case.hpp"
#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"

#include <string_view>

namespace responda {

// Mailing and space ad alike. Kept on purpose: docs/behaviour.md, Mailing results and
// options.
inline constexpr std::string_view PriceBelowFulfillmentLine =
    " With selling price below fulfiilment cost, you'll never break even.";

void printBreakevenLines(LineSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                         BreakevenCase c, RatesInPlay rates);

// The two lines saying unpaid and return costs eat the whole margin of the paid orders.
void printBreakevenImpossible(LineSink& sink, const OfferEntry& entry);

// A breakeven response at the cap is one the solver stopped short of: it is stated in
// one line, without an order count. Mailing and space ad alike.
void printBreakevenBeyondReach(LineSink& sink);

} // namespace responda
