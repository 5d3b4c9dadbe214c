#pragma once

// What the space ad's results show, decided once from the figures for the results
// screen and both report layouts; the wording of every line stays with its layout.

#include "model/mailing_analysis.hpp"

namespace responda {

// The breakeven lines, in the order they are tested.
enum class AdBreakevenLines {
    None, // an ad that seeks inquiries, or a reorder analysis just made: its lines instead
    PriceBelowFulfillment,
    Impossible,
    BeyondReach,       // a breakeven response at the cap, which the solver stopped short of
    UnpaidsAndReturns, // both rates above 0
    ReturnsOnly,
    NoUnpaidsOrReturns,
    UnpaidsOnly,
    OtherRates, // a rate below 0
};

struct SpaceAdResultsPlan {
    AdBreakevenLines breakeven;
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

SpaceAdResultsPlan planSpaceAdResults(const MailingAnalysis& m);

} // namespace responda
