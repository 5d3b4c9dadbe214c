/*
 * Picks the engine call for the analysis and fills it from the reading and the normalised
 * defaults, for one cost and one price.
 */
#include "offer_cli/offer_build.hpp"

namespace responda {

Offer offerFor(const OfferReading& reading, const OfferDefaults& defaults, float cost,
               float price) {
    const BusinessDefaults& d = defaults.normalised;
    if (reading.analysis == OfferAnalysis::QuickCheck) {
        return quickCheckOffer(d, {.costPerThousand = cost,
                                   .sellingPrice = price,
                                   .pieces = reading.pieces,
                                   .heldFulfillmentCost = reading.heldFulfillmentCost});
    }
    const Offer entered = spaceAdOffer(d, cost, price, reading.adUnpaidPct, reading.adReturnPct);
    // A Quick Check takes the held cost among its inputs; an ad's offer is built first and
    // adjusted after.
    return reading.heldFulfillmentCost
               ? withHeldFulfillmentCost(entered, d, *reading.heldFulfillmentCost)
               : entered;
}

} // namespace responda
