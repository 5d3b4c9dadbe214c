// Multiple Mailing's entry point: the mailings go through the very arithmetic the
// screens put them through, on working figures of its own, so the two agree to the bit.

#include "engine/computation.hpp"
#include "engine/multiple_mailing_totals.hpp"
#include "engine/offer.hpp"
#include "engine/relations.hpp"

namespace responda {

namespace {

// The answers in the order the questions take them, with what each question works out.
void enterMailing(MailingAnalysis& m, EntryBasis basis, const MailingOfTheTotals& mailing) {
    MultipleMailingFigures& mm = m.multiple;
    mm.mmPieces = mailing.pieces;
    mm.mmCostPerThousand = mailing.costPerThousand;
    mm.mmMailingCost = mediaCostOf(mm.mmPieces, mm.mmCostPerThousand);
    if (isNumberBasis(basis)) {
        m.ordersReceived = mailing.orders;
        m.paidOrdersEntered = mailing.paidOrders;
        m.returnedOrderCount =
            m.paidOrdersEntered != m.ordersReceived ? Figure(mailing.returnedOrders) : Figure(0);
        const OrderShares shares =
            sharesOfOrders(m.returnedOrderCount, m.paidOrdersEntered, m.ordersReceived);
        mm.mmReturnPct = shares.returnPct;
        mm.mmPaidShare = shares.paidPct;
        mm.mmUnpaidPct = shares.unpaidPct;
    } else {
        mm.mmResponsePct = mailing.responsePct;
        m.ordersReceived = ordersAtResponse(mm.mmResponsePct, mm.mmPieces);
        mm.mmReturnPct = mailing.returnPct;
        mm.mmUnpaidPct = mailing.unpaidPct;
        mm.mmPaidFraction = paidFractionOfDollars(mm.mmUnpaidPct, mm.mmReturnPct);
    }
    m.amountPaid = mailing.amountPaid;
    keepMailingTotals(m, addMailingToTotals(m, basis));
    const CarriedTotals carried =
        carryTotals(m.multiple, m.quantityMailed, m.evaluation.grossSales);
    m.multiple = carried.multiple;
    m.paidRatePct = carried.paidRatePct;
}

// The response the results are evaluated at: the last rule that applies wins.
float judgedResponse(const MailingAnalysis& m, const Offer& offer) {
    if (m.actualResponsePct > 0) {
        return m.actualResponsePct.value();
    }
    if (m.typedResponsePct > 0) {
        return m.typedResponsePct.value();
    }
    return solveOffer(offer).responsePct.value();
}

} // namespace

std::optional<JudgedOffer> multipleMailingOffer(const BusinessDefaults& defaults, EntryBasis basis,
                                                std::span<const MailingOfTheTotals> mailings) {
    MailingAnalysis m{};
    resetForMainMenu(m, defaults);
    bool mailingEntered = false;
    for (const MailingOfTheTotals& mailing : mailings) {
        if (mailing.pieces == 0) {
            break;
        }
        enterMailing(m, basis, mailing);
        mailingEntered = true;
    }
    if (!mailingEntered || m.costPerThousand == 0) {
        return std::nullopt;
    }
    const bool grossSalesKept = handOffTotals(m, defaults, basis) == GrossSales::Kept;
    keepResults(m, cardSharesOfSolve(m, defaults));
    m.unpaidOrderCost = unpaidOrderCostOf(m.fulfillmentCost, m.collectionCost);
    m.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
    m.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);
    const Offer offer = offerOf(m, OfferKind::Mailing);
    return JudgedOffer{.offer = offer,
                       .responsePct = judgedResponse(m, offer),
                       .keptGrossSales = grossSalesKept
                                             ? std::optional(m.evaluation.grossSales.value())
                                             : std::nullopt};
}

} // namespace responda
