#pragma once

// What the entries and the options work out from what was typed, before a solve: each
// returns its figures for the screens to keep.

#include "core/figure.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/offer_entry.hpp"

namespace responda {

// Whether a price takes the default rates when the offer has neither rate, or keeps
// the rates it was handed over with (the follow-up mailing, whose rates may be 0).
enum class DefaultRates { WhenNoneEntered, Never };

// What a price brings, each worked out from the ones before it: the media cost, the
// fulfillment cost as the default share of the price, the unpaid order's cost, the
// rates, and the margin.
struct PriceFigures {
    Figure mediaCost, fulfillmentCost, unpaidOrderCost;
    Figure unpaidRatePct, returnRatePct;
    Figure marginPerOrder;
};
PriceFigures figuresFromPrice(const OfferEntry& entry, const BusinessDefaults& defaults,
                              DefaultRates defaultRates);
// The entry and the results with the figures the entry's price brings.
WorkingFigures withPriceFigures(const WorkingFigures& before, const BusinessDefaults& defaults,
                                DefaultRates defaultRates);

// The rates F2 restores: those worked out from the user's results, else (no paid
// orders entered and none worked out) the defaults, which are restored from then on.
struct RestoredRates {
    Figure unpaidRatePct, returnRatePct;
};
RestoredRates restoredRates(const OfferEntry& entry, const BusinessDefaults& defaults);
// The entry with those rates in use, and as the ones restored from then on.
OfferEntry withRestoredRates(const OfferEntry& entry, const BusinessDefaults& defaults);

// The response to evaluate at: the actual response, else the one typed, else (nothing
// typed) the breakeven response; a response typed below 0 keeps the previous one.
Figure responseUnderEvaluation(const OfferEntry& entry, const AnalysisResults& previous);

// A return cost of the user's own above 0, else the default.
Figure returnCostInUse(Figure returnOrderCost, const BusinessDefaults& defaults);

} // namespace responda
