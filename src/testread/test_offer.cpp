#include "testread/test_offer.hpp"

namespace responda {

TestOffer testOfferOf(const DefaultValues& defaults, const QuickCheckTerms& terms) {
    QuickCheckTerms quickCheck = terms;
    quickCheck.pieces = QuickCheckPieces;
    return {defaults, quickCheck, solveOffer(quickCheckOffer(defaults, quickCheck))};
}

Offer mailingOf(const TestOffer& offer, std::uint64_t pieces) {
    QuickCheckTerms terms = offer.terms;
    terms.pieces = static_cast<float>(pieces);
    return quickCheckOffer(offer.defaults, terms);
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
