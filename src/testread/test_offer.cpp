/*
 * Builds the offer a test is measured against and works out its figures through the engine. The
 * breakeven is solved once and kept, while each profit builds the offer anew for its quantity from
 * a copy of the reading.
 */
#include "testread/test_offer.hpp"

#include "offer_cli/offer_build.hpp"

namespace responda {

TestOffer testOfferOf(const OfferReading& reading, const OfferDefaults& defaults,
                      float costPerThousand, float sellingPrice) {
    TestOffer offer{reading, defaults, costPerThousand, sellingPrice, {}};
    // The pieces are set before the solve, because the offer to be solved is built from this
    // reading.
    offer.reading.pieces = QuickCheckPieces;
    offer.breakeven = solveOffer(offerFor(offer.reading, defaults, costPerThousand, sellingPrice));
    return offer;
}

Offer mailingOf(const TestOffer& offer, std::uint64_t pieces) {
    OfferReading reading = offer.reading;
    reading.pieces = static_cast<float>(pieces);
    return offerFor(reading, offer.defaults, offer.costPerThousand, offer.sellingPrice);
}

std::optional<double> responseToBeat(const TestOffer& offer, double falloffPct) {
    if (offer.breakeven.outcome != BreakevenCase::Reached) {
        return std::nullopt;
    }
    // A breakeven of 1.8 percent and a falloff of 10 give 0.018 / 0.9 = 0.02.
    return static_cast<double>(offer.breakeven.responsePct.value()) / 100.0 /
           (1.0 - falloffPct / 100.0);
}

Figure profitAt(const TestOffer& offer, std::uint64_t pieces, double responsePct) {
    return evaluateOffer(mailingOf(offer, pieces), static_cast<float>(responsePct)).netProfit;
}

} // namespace responda
