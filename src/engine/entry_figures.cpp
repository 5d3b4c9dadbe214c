/*
 * Derives the figures that must be settled before a solve or an evaluation: costs and margin from
 * a price, the rates to use or restore, the response to judge, and the return cost. The functions
 * read the entry, the defaults and earlier results and hand back new values, leaving their inputs
 * unchanged.
 */
#include "engine/entry_figures.hpp"

#include "engine/relations.hpp"

namespace responda {

PriceFigures figuresFromPrice(const OfferEntry& entry, const BusinessDefaults& defaults,
                              DefaultRates defaultRates) {
    // Worked out first because both the unpaid order's cost and the margin build on it.
    const Figure fulfillmentCost = fulfillmentCostFromPrice(entry.sellingPrice, defaults);
    // The two rates are judged together: an offer with 0 unpaid and 3 percent returned keeps its
    // 0.
    const bool takesDefaultRates =
        defaultRates == DefaultRates::WhenNoneEntered && noUnpaidsOrReturns(entry);
    return {.mediaCost = mediaCostOf(entry.quantityMailed, entry.costPerThousand),
            .fulfillmentCost = fulfillmentCost,
            .unpaidOrderCost = unpaidOrderCostOf(fulfillmentCost, entry.collectionCost),
            .unpaidRatePct = takesDefaultRates ? defaults.unpaidPct : entry.unpaidRatePct,
            .returnRatePct = takesDefaultRates ? defaults.returnPct : entry.returnRatePct,
            .marginPerOrder = marginPerOrderOf(entry.sellingPrice, fulfillmentCost)};
}

WorkingFigures withPriceFigures(const WorkingFigures& before, const BusinessDefaults& defaults,
                                DefaultRates defaultRates) {
    const PriceFigures f = figuresFromPrice(before.entry, defaults, defaultRates);
    // The margin belongs to the results and the other figures to the entry, so both halves are
    // carried over together.
    WorkingFigures after = before;
    after.entry.mediaCost = f.mediaCost;
    after.entry.fulfillmentCost = f.fulfillmentCost;
    after.entry.unpaidOrderCost = f.unpaidOrderCost;
    after.entry.unpaidRatePct = f.unpaidRatePct;
    after.entry.returnRatePct = f.returnRatePct;
    after.results.marginPerOrder = f.marginPerOrder;
    return after;
}

RestoredRates restoredRates(const OfferEntry& entry, const BusinessDefaults& defaults) {
    // Here each rate is judged by itself: without paid orders entered, a stored pair of 0 and 3
    // gives the default unpaid rate and keeps the 3. Once paid orders are entered, a stored 0
    // counts as a real rate.
    const bool noneEntered = entry.paidOrdersEntered == 0;
    return {.unpaidRatePct = noneEntered && entry.restoreUnpaidPct == 0 ? defaults.unpaidPct
                                                                        : entry.restoreUnpaidPct,
            .returnRatePct = noneEntered && entry.restoreReturnPct == 0 ? defaults.returnPct
                                                                        : entry.restoreReturnPct};
}

OfferEntry withRestoredRates(const OfferEntry& entry, const BusinessDefaults& defaults) {
    const RestoredRates restored = restoredRates(entry, defaults);
    OfferEntry after = entry;
    // Storing the rates as the restorable ones too makes a second restore give the same pair.
    after.restoreUnpaidPct = restored.unpaidRatePct;
    after.restoreReturnPct = restored.returnRatePct;
    after.unpaidRatePct = restored.unpaidRatePct;
    after.returnRatePct = restored.returnRatePct;
    return after;
}

// The last rule that applies wins.
Figure responseUnderEvaluation(const OfferEntry& entry, const AnalysisResults& previous) {
    // A typed 2 with no actual response gives 2; with an actual response of 1.5 it gives 1.5, as
    // the later test overrides.
    Figure response = previous.responsePct;
    if (entry.typedResponsePct == 0) {
        response = previous.breakeven.responsePct;
    }
    if (entry.typedResponsePct > 0) {
        response = entry.typedResponsePct;
    }
    if (entry.actualResponsePct > 0) {
        response = entry.actualResponsePct;
    }
    return response;
}

Figure returnCostInUse(Figure returnOrderCost, const BusinessDefaults& defaults) {
    // A return cost of 0 means none of the user's own: with a default of 4, an entry of 0 gives 4
    // and an entry of 6 gives 6.
    const bool ownReturnCost =
        returnOrderCost > 0 && returnOrderCost != defaults.returnCostPerOrder;
    return ownReturnCost ? returnOrderCost : defaults.returnCostPerOrder;
}

} // namespace responda
