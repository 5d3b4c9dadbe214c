// Multiple Mailing's entry point: the mailings go through the very arithmetic the
// screens put them through, so the two agree to the bit.

#include "engine/multiple_mailing_totals.hpp"
#include "engine/offer.hpp"
#include "engine/relations.hpp"
#include "engine/solver.hpp"

namespace responda {

namespace {

// The answers in the order the questions take them, with what each question works out.
MultipleMailingFigures enteredMailing(MultipleMailingFigures mm, EntryBasis basis,
                                      const MailingOfTheTotals& mailing) {
    mm.mmPieces = mailing.pieces;
    mm.mmCostPerThousand = mailing.costPerThousand;
    mm.mmMailingCost = mediaCostOf(mm.mmPieces, mm.mmCostPerThousand);
    if (isNumberBasis(basis)) {
        mm.ordersReceived = mailing.orders;
        mm.paidOrdersEntered = mailing.paidOrders;
        mm.returnedOrderCount =
            mm.paidOrdersEntered != mm.ordersReceived ? Figure(mailing.returnedOrders) : Figure(0);
        const OrderShares shares =
            sharesOfOrders(mm.returnedOrderCount, mm.paidOrdersEntered, mm.ordersReceived);
        mm.mmReturnPct = shares.returnPct;
        mm.mmUnpaidPct = shares.unpaidPct;
    } else {
        mm.mmResponsePct = mailing.responsePct;
        mm.ordersReceived = ordersAtResponse(mm.mmResponsePct, mm.mmPieces);
        mm.mmReturnPct = mailing.returnPct;
        mm.mmUnpaidPct = mailing.unpaidPct;
        mm.mmPaidFraction = paidFractionOfDollars(mm.mmUnpaidPct, mm.mmReturnPct);
    }
    mm.amountPaid = mailing.amountPaid;
    return mm;
}

// The offer the analysis starts from, with the card shares its first solve takes in:
// the defaults', where a breakeven can exist.
Offer offerOfTotals(const HandedOffTotals& h, const LargeMailing& large,
                    const BusinessDefaults& defaults) {
    Offer o{.quantityMailed = large.quantityMailed,
            .mediaCost = h.mediaCost,
            .sellingPrice = h.sellingPrice,
            .fulfillmentCost = h.fulfillmentCost,
            .unpaidOrderCost = h.unpaidOrderCost,
            .returnOrderCost = defaults.returnCostPerOrder,
            .unpaidRatePct = h.unpaidRatePct,
            .returnRatePct = h.returnRatePct,
            .kind = OfferKind::Mailing};
    if (breakevenCanExist(o)) {
        o.cardSalesShare = defaults.cardSalesShare;
        o.cardPremiumShare = defaults.cardPremiumShare;
    }
    return o;
}

// The response the results are evaluated at: the last rule that applies wins.
float judgedResponse(const HandedOffTotals& h, const LargeMailing& large, const Offer& offer) {
    if (h.actualResponsePct > 0) {
        return h.actualResponsePct.value();
    }
    if (large.typedResponsePct > 0) {
        return large.typedResponsePct.value();
    }
    return solveOffer(offer).responsePct.value();
}

} // namespace

std::optional<JudgedOffer> multipleMailingOffer(const BusinessDefaults& defaults, EntryBasis basis,
                                                std::span<const MailingOfTheTotals> mailings) {
    MultipleMailingFigures mm{};
    LargeMailing large{};
    bool mailingEntered = false;
    for (const MailingOfTheTotals& mailing : mailings) {
        if (mailing.pieces == 0) {
            break;
        }
        const MailingTotals totals = addMailingToTotals(enteredMailing(mm, basis, mailing), basis);
        large = totals.mailing;
        mm = carryTotals(totals.multiple, large.quantityMailed, large.grossSales).multiple;
        mailingEntered = true;
    }
    if (!mailingEntered || large.costPerThousand == 0) {
        return std::nullopt;
    }
    // As in a fresh run: the collection cost is the default's, and no evaluation has run.
    const HandedOffTotals h = handOffTotals(mm,
                                            {.quantityMailed = large.quantityMailed,
                                             .costPerThousand = large.costPerThousand,
                                             .unpaidRatePct = large.unpaidRatePct,
                                             .returnRatePct = large.returnRatePct,
                                             .collectionCost = defaults.collectCostPerUnpaid},
                                            defaults, basis);
    const Offer offer = offerOfTotals(h, large, defaults);
    return JudgedOffer{.offer = offer,
                       .responsePct = judgedResponse(h, large, offer),
                       .keptGrossSales = h.grossSalesKind == GrossSales::Kept
                                             ? std::optional(h.grossSales.value())
                                             : std::nullopt};
}

} // namespace responda
