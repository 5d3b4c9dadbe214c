/*
 * Turns the counts and dollars of a finished mailing into the rates, price, costs and margin that
 * the other analyses work with. One function does the arithmetic on plain answers; the other feeds
 * it from the entry and writes its figures back into a copy of the entry and results. The dollar
 * shares come first, since the order counts, and through them the selling price, are derived from
 * them.
 */
#include "engine/catalog_cash.hpp"

#include "engine/relations.hpp"

namespace responda {

CatalogCashFigures catalogCashFigures(const CatalogCashAnswers& a, const BusinessDefaults& defaults,
                                      Figure collectionCost) {
    const Figure pieces = a.pieces;
    const Figure orders = a.orders;
    const Figure ordered = a.dollarsOrdered;
    const Figure paid = a.dollarsPaid;
    const Figure returned = a.dollarsReturned;
    CatalogCashFigures f;
    // What is neither paid nor returned is unpaid.
    f.returnRatePct = (returned / ordered) * 100;
    // With 1000 ordered, 850 paid and 50 returned, 100 is unpaid: 10 percent unpaid and 5 percent
    // returned. Of 100 orders, 85 then count as paid, and the price becomes 850 / 85 = 10.
    f.unpaidDollars = ordered - (paid + returned);
    f.unpaidRatePct = (f.unpaidDollars / ordered) * 100;
    f.returnedOrders = (f.returnRatePct / 100) * orders;
    f.paidDollarPct = 100 - (f.unpaidRatePct + f.returnRatePct);
    f.paidOrders = (f.paidDollarPct / 100) * orders;
    // A return rate above 100 percent would give more returned orders than orders; the count then
    // becomes 0, while the rate stays as worked out.
    if (f.returnedOrders > orders) {
        f.returnedOrders = 0;
    }

    const Figure responseFraction = orders / pieces;
    f.actualResponsePct = responseFraction * 100;
    const Figure paidShare = f.paidOrders / orders;
    f.paidRatePct = paidShare * 100;
    f.unpaidReturnedPct = 100 - f.paidRatePct;
    f.sellingPrice = paid / f.paidOrders;

    f.fulfillmentCost = fulfillmentCostFromPrice(f.sellingPrice, defaults);
    f.unpaidOrderCost = f.fulfillmentCost + collectionCost;
    f.mediaCost = mediaCostOf(pieces, a.costPerThousand);
    f.marginPerOrder = f.sellingPrice - f.fulfillmentCost;
    return f;
}

WorkingFigures catalogCashEntered(const WorkingFigures& before, const BusinessDefaults& defaults) {
    // Work goes on in a copy, so a failure in the arithmetic leaves the caller's figures as they
    // were.
    WorkingFigures after = before;
    OfferEntry& entry = after.entry;
    const CatalogCashAnswers answers{.pieces = entry.quantityMailed.value(),
                                     .costPerThousand = entry.costPerThousand.value(),
                                     .orders = entry.ordersReceived.value(),
                                     .dollarsOrdered = entry.dollarsOrdered.value(),
                                     .dollarsPaid = entry.amountPaid.value(),
                                     .dollarsReturned = entry.dollarsReturned.value()};
    const CatalogCashFigures f = catalogCashFigures(answers, defaults, entry.collectionCost);
    entry.returnRatePct = f.returnRatePct;
    entry.unpaidRatePct = f.unpaidRatePct;
    entry.restoreUnpaidPct = f.unpaidRatePct;
    entry.restoreReturnPct = f.returnRatePct;
    entry.returnedOrderCount = f.returnedOrders;
    entry.paidDollarPct = f.paidDollarPct;
    entry.paidOrdersEntered = f.paidOrders;
    entry.actualResponsePct = f.actualResponsePct;
    entry.lastResponsePct = f.actualResponsePct;
    after.results.paidRatePct = f.paidRatePct;
    entry.unpaidReturnedPct = f.unpaidReturnedPct;
    entry.sellingPrice = f.sellingPrice;
    entry.fulfillmentCost = f.fulfillmentCost;
    entry.unpaidOrderCost = f.unpaidOrderCost;
    entry.mediaCost = f.mediaCost;
    after.results.marginPerOrder = f.marginPerOrder;
    return after;
}

} // namespace responda
