#pragma once

// What the mailing results show, decided once from the figures for the results screen
// and both report layouts: which breakeven statement, whether the breakeven totals or
// the evaluation follow, and which blocks of the evaluation appear. Where a destination
// has always shown a block differently, the plan says so for that destination; the
// wording of every line stays with its layout.

#include "analysis/breakeven_lines.hpp"
#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"
#include "session/screen_state.hpp"

namespace responda {

enum class ResultsShownOn { Screen, Printer, File };

struct MailingResultsPlan {
    BreakevenCase breakeven;
    RatesInPlay rates;
    // The first results of a visit that state a breakeven show its totals; everything
    // else shows the evaluation at the response.
    bool breakevenTotals;
    // The gross sales, paid orders and paid response lines.
    bool grossSalesLines;
    // Under them, what the returned and unpaid orders cost.
    bool returnAndUnpaidCosts;
    // Before the evaluation is shown the gross sales are worked out again from the paid
    // revenue; otherwise they keep the value they hold.
    bool grossSalesWorkedOut;
};

// The gross sales worked out again from the paid revenue and kept, where the plan has
// them worked out before the evaluation is shown: on the screen and in the report alike.
void keepGrossSalesWorkedOut(AnalysisResults& results);

// Whether the gross sales are worked out again before the screen's profit lines: wherever
// the plan has them worked out, for the screen shows those lines only to show the
// evaluation.
bool screenWorksOutGrossSales(const MailingResultsPlan& plan);
// Whether the report works them out again: only where it writes the evaluation, for in
// place of the breakeven totals it writes none and leaves the figures as they are.
bool reportWorksOutGrossSales(const MailingResultsPlan& plan);

MailingResultsPlan planMailingResults(const OfferEntry& entry, const AnalysisResults& results,
                                      const ScreenState& screen, ResultsShownOn where);

} // namespace responda
