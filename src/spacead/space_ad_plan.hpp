#pragma once

// What the space ad's results show, decided once from the figures for the results
// screen and both report layouts; the wording of every line stays with its layout.

#include "engine/breakeven_case.hpp"
#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"
#include "model/space_ad_figures.hpp"
#include "session/screen_state.hpp"

#include <optional>

namespace responda {

struct SpaceAdResultsPlan {
    // None for an ad that seeks inquiries, or a reorder analysis just made: its lines
    // instead.
    std::optional<BreakevenCase> breakeven;
    RatesInPlay rates;
    // At the breakeven response the count of orders pulled is shown without blanks
    // around it.
    bool pullAtBreakeven;
    // Unpaids or returns: the net paid orders and the media cost per initial order.
    bool withRates;
    // Under the net paid orders, the returned and the unpaid counts.
    bool returnedAndUnpaidCounts;
    bool profit; // else a loss
    // A loss of an ad that seeks inquiries shows the cost per inquiry name in place of
    // the media cost and per-order lines.
    bool costPerInquiry;
    bool profitPerOrder; // else the loss per paid order
    bool reorderLines;
};

SpaceAdResultsPlan planSpaceAdResults(const OfferEntry& entry, const AnalysisResults& results,
                                      const SpaceAdFigures& ad, const ScreenState& screen);

} // namespace responda
