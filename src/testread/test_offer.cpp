#include "testread/test_offer.hpp"

namespace responda {

TestOffer testOfferOf(const Offer& nominal, float costPerThousand) {
    return {nominal, costPerThousand, solveOffer(nominal)};
}

Offer mailingOf(const TestOffer& offer, std::uint64_t pieces) {
    Offer mailing = offer.nominal;
    mailing.quantityMailed = static_cast<float>(pieces);
    mailing.mediaCost = (mailing.quantityMailed / 1000) * Figure(offer.costPerThousand);
    return mailing;
}

std::optional<double> responseToBeat(const TestOffer& offer, double falloffPct) {
    if (offer.breakeven.outcome != BreakevenCase::Reached) {
        return std::nullopt;
    }
    return static_cast<double>(offer.breakeven.responsePct.value()) / 100.0 /
           (1.0 - falloffPct / 100.0);
}

Figure profitAt(const TestOffer& offer, std::uint64_t pieces, double responsePct) {
    return evaluateOffer(mailingOf(offer, pieces), static_cast<float>(responsePct)).netProfit;
}

} // namespace responda
