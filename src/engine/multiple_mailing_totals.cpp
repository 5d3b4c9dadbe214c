#include "engine/multiple_mailing_totals.hpp"

#include "engine/relations.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

// The gross sales of the mailing, and its paid orders: entered on the number basis,
// worked out from the dollars and the average order on the percent basis.
struct MailingSales {
    Figure grossSales, paidOrders;
};

MailingSales salesOnPercentBasis(const MultipleMailingFigures& mm) {
    MailingSales s;
    s.grossSales = mm.amountPaid / mm.mmPaidFraction;
    const Figure mmAverageOrder = s.grossSales / mm.ordersReceived;
    s.paidOrders = mm.amountPaid / mmAverageOrder;
    return s;
}

MailingSales salesOnNumberBasis(const MultipleMailingFigures& mm) {
    MailingSales s;
    s.paidOrders = mm.paidOrdersEntered;
    const Figure mmPaidShare = s.paidOrders / mm.ordersReceived;
    s.grossSales = mm.amountPaid / mmPaidShare;
    return s;
}

// With no returned orders to go by, the bad orders are split in the proportion of
// the default unpaid and return percents.
void splitByDefaultShares(HandedOffTotals& h, const BusinessDefaults& d) {
    h.restoreUnpaidPct = (h.unpaidReturnedPct * d.unpaidShareOver100) * 100;
    h.restoreReturnPct = (h.unpaidReturnedPct * d.returnShareOver100) * 100;
    h.unpaidRatePct = h.restoreUnpaidPct;
    h.returnRatePct = h.restoreReturnPct;
    h.marginPerOrder = marginPerOrderOf(h.sellingPrice, h.fulfillmentCost);
}

// The returned orders set the return rate; the rest of the bad orders are unpaid.
void splitByReturnedOrders(HandedOffTotals& h) {
    h.returnRatePct = (h.returnedOrderCount / h.ordersReceived) * 100;
    h.unpaidRatePct = h.unpaidReturnedPct - h.returnRatePct;
    h.restoreUnpaidPct = h.unpaidRatePct;
    h.restoreReturnPct = h.returnRatePct;
}

// The dollar rates stay. paidRevenue is whatever the last evaluation of the run left
// (0 in a fresh run) and initialOrders is 0 after the reset; the evaluations of this
// analysis then leave grossSales alone.
// Kept on purpose: docs/behaviour.md, Multiple Mailing.
void prepareForPercentBasis(HandedOffTotals& h, const HandOffInputs& in) {
    h.marginPerOrder = marginPerOrderOf(h.sellingPrice, h.fulfillmentCost);
    h.paidOrdersEntered = in.paidRevenue / h.sellingPrice;
    h.grossSales = in.initialOrders * h.sellingPrice;
    h.returnedOrderCount = 0;
}

// The running totals start afresh; the totals of the earlier mailings but their gross
// sales stay.
MultipleMailingFigures clearedTotals(const MultipleMailingFigures& totals) {
    MultipleMailingFigures mm = totals;
    mm.mmTotalOrders = 0;
    mm.mmTotalPaidOrders = 0;
    mm.mmPrevGrossSales = 0;
    mm.mmTotalAmountPaid = 0;
    mm.mmTotalUnpaidDollars = 0;
    mm.mmTotalReturnedDollars = 0;
    return mm;
}

} // namespace

bool isNumberBasis(EntryBasis basis) {
    return basis == EntryBasis::NumberOfOrders;
}

OrderShares sharesOfOrders(Figure returnedOrders, Figure paidOrders, Figure orders) {
    OrderShares shares;
    shares.returnPct = (returnedOrders / orders) * 100;
    shares.paidPct = (paidOrders / orders) * 100;
    shares.unpaidPct = 100 - (shares.returnPct + shares.paidPct);
    return shares;
}

Figure ordersAtResponse(Figure responsePct, Figure pieces) {
    return (responsePct / 100) * pieces;
}

Figure paidFractionOfDollars(Figure unpaidPct, Figure returnPct) {
    const Figure paidPct = 100 - (unpaidPct + returnPct);
    return paidPct / 100;
}

MailingTotals addMailingToTotals(const MultipleMailingFigures& entered, EntryBasis basis) {
    MailingTotals t;
    t.multiple = entered;
    MultipleMailingFigures& mm = t.multiple;
    LargeMailing& large = t.mailing;
    mm.mmTotalMailingCost = mm.mmMailingCost + mm.mmPrevMailingCost;
    mm.mmPrevMailingCost = mm.mmTotalMailingCost;

    const MailingSales sales =
        isNumberBasis(basis) ? salesOnNumberBasis(mm) : salesOnPercentBasis(mm);
    mm.paidOrdersEntered = sales.paidOrders;
    if (isNumberBasis(basis)) {
        mm.mmTotalReturnedOrders = mm.returnedOrderCount + mm.mmTotalReturnedOrders;
    }

    const Figure mmUnpaidDollars = (mm.mmUnpaidPct / 100) * sales.grossSales;
    const Figure mmReturnedDollars = (mm.mmReturnPct / 100) * sales.grossSales;
    mm.mmTotalUnpaidDollars = mmUnpaidDollars + mm.mmTotalUnpaidDollars;
    mm.mmTotalReturnedDollars = mmReturnedDollars + mm.mmTotalReturnedDollars;

    large.grossSales = sales.grossSales + mm.mmPrevGrossSales;
    large.quantityMailed = mm.mmPieces + mm.mmPrevPieces;
    mm.mmTotalOrders = mm.ordersReceived + mm.mmPrevOrders;
    mm.mmTotalPaidOrders = mm.paidOrdersEntered + mm.mmPrevPaidOrders;
    mm.mmTotalAmountPaid = mm.amountPaid + mm.mmPrevAmountPaid;

    large.typedResponsePct = (mm.mmTotalOrders / large.quantityMailed) * 100;
    mm.mmPaidOrdersPct = (mm.mmTotalPaidOrders / mm.mmTotalOrders) * 100;

    large.unpaidRatePct = (mm.mmTotalUnpaidDollars / large.grossSales) * 100;
    large.returnRatePct = (mm.mmTotalReturnedDollars / large.grossSales) * 100;
    large.paidDollarPct = 100 - (large.unpaidRatePct + large.returnRatePct);

    large.costPerThousand = mm.mmTotalMailingCost / (large.quantityMailed / 1000);

    // Only a basis of exactly 1 shows the paid dollars in place of the paid orders.
    // Kept on purpose: docs/behaviour.md, Multiple Mailing (basis exactly 1).
    if (basis == EntryBasis::PercentResponse) {
        mm.mmPaidOrdersPct = large.paidDollarPct;
    }
    return t;
}

WorkingFigures withLargeMailing(const WorkingFigures& before, const LargeMailing& large) {
    WorkingFigures after = before;
    OfferEntry& entry = after.entry;
    after.results.evaluation.grossSales = large.grossSales;
    entry.quantityMailed = large.quantityMailed;
    entry.typedResponsePct = large.typedResponsePct;
    entry.unpaidRatePct = large.unpaidRatePct;
    entry.returnRatePct = large.returnRatePct;
    entry.paidDollarPct = large.paidDollarPct;
    entry.costPerThousand = large.costPerThousand;
    return after;
}

CarriedTotals carryTotals(const MultipleMailingFigures& totals, Figure quantityMailed,
                          Figure grossSales) {
    CarriedTotals c;
    c.multiple = totals;
    MultipleMailingFigures& mm = c.multiple;
    mm.mmPrevPieces = quantityMailed;
    mm.mmPrevOrders = mm.mmTotalOrders;
    mm.mmPrevPaidOrders = mm.mmTotalPaidOrders;
    mm.mmPrevAmountPaid = mm.mmTotalAmountPaid;
    mm.mmPrevGrossSales = grossSales;
    // The paid percent goes on as a fraction, rounded as such.
    const Figure paidOrdersFraction = mm.mmPaidOrdersPct / 100;
    c.paidRatePct = paidOrdersFraction * 100;
    return c;
}

HandedOffTotals handOffTotals(const MultipleMailingFigures& totals, const HandOffInputs& in,
                              const BusinessDefaults& defaults, EntryBasis basis) {
    HandedOffTotals h;
    h.mediaCost = mediaCostOf(in.quantityMailed, in.costPerThousand);
    h.ordersReceived = totals.mmTotalOrders;
    h.paidOrdersEntered = totals.mmTotalPaidOrders;
    h.amountPaid = totals.mmTotalAmountPaid;
    // The returned orders of all the mailings, not of the last alone, go with the
    // orders of all of them.
    h.returnedOrderCount = totals.mmTotalReturnedOrders;
    h.multiple = clearedTotals(totals);
    h.unpaidRatePct = in.unpaidRatePct;
    h.returnRatePct = in.returnRatePct;

    h.paidDollarPct = 100 - (h.unpaidRatePct + h.returnRatePct);
    const Figure paidDollarFraction = h.paidDollarPct / 100;
    h.grossSales = h.amountPaid / paidDollarFraction;
    h.sellingPrice = h.grossSales / h.ordersReceived;
    const Figure responseFraction = h.ordersReceived / in.quantityMailed;
    h.actualResponsePct = responseFraction * 100;
    h.paidRatePct = h.paidDollarPct;
    h.unpaidReturnedPct = 100 - h.paidRatePct;
    h.restoreUnpaidPct = h.unpaidRatePct;
    h.restoreReturnPct = h.returnRatePct;

    h.fulfillmentCost = fulfillmentCostFromPrice(h.sellingPrice, defaults);
    h.unpaidOrderCost = unpaidOrderCostOf(h.fulfillmentCost, in.collectionCost);
    h.marginPerOrder = marginPerOrderOf(h.sellingPrice, h.fulfillmentCost);

    // Only a basis of exactly 1 counts as the percent basis here.
    // Kept on purpose: docs/behaviour.md, Multiple Mailing (basis exactly 1).
    if (basis == EntryBasis::PercentResponse) {
        prepareForPercentBasis(h, in);
        h.grossSalesKind = GrossSales::Kept;
        return h;
    }
    if (h.returnedOrderCount != 0) {
        // A count of 1 is no exception: docs/behaviour.md, Multiple Mailing.
        splitByReturnedOrders(h);
    } else {
        splitByDefaultShares(h, defaults);
    }
    return h;
}

HandOff handOffToAnalysis(const MultipleMailingFigures& totals, const WorkingFigures& before,
                          const BusinessDefaults& defaults, EntryBasis basis) {
    const OfferEntry& entered = before.entry;
    const HandOffInputs in{.quantityMailed = entered.quantityMailed,
                           .costPerThousand = entered.costPerThousand,
                           .unpaidRatePct = entered.unpaidRatePct,
                           .returnRatePct = entered.returnRatePct,
                           .collectionCost = entered.collectionCost,
                           .paidRevenue = before.results.evaluation.paidRevenue,
                           .initialOrders = before.results.evaluation.initialOrders};
    const HandedOffTotals h = handOffTotals(totals, in, defaults, basis);
    HandOff handOff{.multiple = h.multiple, .working = before, .grossSalesKind = h.grossSalesKind};
    OfferEntry& entry = handOff.working.entry;
    AnalysisResults& results = handOff.working.results;
    entry.mediaCost = h.mediaCost;
    entry.ordersReceived = h.ordersReceived;
    entry.paidOrdersEntered = h.paidOrdersEntered;
    entry.amountPaid = h.amountPaid;
    entry.returnedOrderCount = h.returnedOrderCount;
    entry.paidDollarPct = h.paidDollarPct;
    results.evaluation.grossSales = h.grossSales;
    entry.sellingPrice = h.sellingPrice;
    entry.actualResponsePct = h.actualResponsePct;
    entry.lastResponsePct = h.actualResponsePct;
    results.paidRatePct = h.paidRatePct;
    entry.unpaidReturnedPct = h.unpaidReturnedPct;
    entry.unpaidRatePct = h.unpaidRatePct;
    entry.returnRatePct = h.returnRatePct;
    entry.restoreUnpaidPct = h.restoreUnpaidPct;
    entry.restoreReturnPct = h.restoreReturnPct;
    entry.fulfillmentCost = h.fulfillmentCost;
    entry.unpaidOrderCost = h.unpaidOrderCost;
    results.marginPerOrder = h.marginPerOrder;
    if (h.grossSalesKind == GrossSales::Kept) {
        results.evaluation.paidOrders = h.paidOrdersEntered;
    }
    return handOff;
}

} // namespace responda
