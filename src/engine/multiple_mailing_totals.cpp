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
    s.grossSales = mm.amountPaid / mm.paidFraction;
    const Figure averageOrder = s.grossSales / mm.orders;
    s.paidOrders = mm.amountPaid / averageOrder;
    return s;
}

MailingSales salesOnNumberBasis(const MultipleMailingFigures& mm) {
    MailingSales s;
    s.paidOrders = mm.paidOrders;
    const Figure paidShare = s.paidOrders / mm.orders;
    s.grossSales = mm.amountPaid / paidShare;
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
    mm.totalOrders = 0;
    mm.totalPaidOrders = 0;
    mm.earlierGrossSales = 0;
    mm.totalAmountPaid = 0;
    mm.totalUnpaidDollars = 0;
    mm.totalReturnedDollars = 0;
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
    mm.totalMailingCost = mm.mailingCost + mm.earlierMailingCost;
    mm.earlierMailingCost = mm.totalMailingCost;

    const MailingSales sales =
        isNumberBasis(basis) ? salesOnNumberBasis(mm) : salesOnPercentBasis(mm);
    mm.paidOrders = sales.paidOrders;
    if (isNumberBasis(basis)) {
        mm.totalReturnedOrders = mm.returnedOrders + mm.totalReturnedOrders;
    }

    const Figure unpaidDollars = (mm.unpaidPct / 100) * sales.grossSales;
    const Figure returnedDollars = (mm.returnPct / 100) * sales.grossSales;
    mm.totalUnpaidDollars = unpaidDollars + mm.totalUnpaidDollars;
    mm.totalReturnedDollars = returnedDollars + mm.totalReturnedDollars;

    large.grossSales = sales.grossSales + mm.earlierGrossSales;
    large.quantityMailed = mm.pieces + mm.earlierPieces;
    mm.totalOrders = mm.orders + mm.earlierOrders;
    mm.totalPaidOrders = mm.paidOrders + mm.earlierPaidOrders;
    mm.totalAmountPaid = mm.amountPaid + mm.earlierAmountPaid;

    large.typedResponsePct = (mm.totalOrders / large.quantityMailed) * 100;
    mm.paidOrdersPct = (mm.totalPaidOrders / mm.totalOrders) * 100;

    large.unpaidRatePct = (mm.totalUnpaidDollars / large.grossSales) * 100;
    large.returnRatePct = (mm.totalReturnedDollars / large.grossSales) * 100;
    large.paidDollarPct = 100 - (large.unpaidRatePct + large.returnRatePct);

    large.costPerThousand = mm.totalMailingCost / (large.quantityMailed / 1000);

    // Only a basis of exactly 1 shows the paid dollars in place of the paid orders.
    // Kept on purpose: docs/behaviour.md, Multiple Mailing (basis exactly 1).
    if (basis == EntryBasis::PercentResponse) {
        mm.paidOrdersPct = large.paidDollarPct;
    }
    return t;
}

CarriedTotals carryTotals(const MultipleMailingFigures& totals, Figure quantityMailed,
                          Figure grossSales) {
    CarriedTotals c;
    c.multiple = totals;
    MultipleMailingFigures& mm = c.multiple;
    mm.earlierPieces = quantityMailed;
    mm.earlierOrders = mm.totalOrders;
    mm.earlierPaidOrders = mm.totalPaidOrders;
    mm.earlierAmountPaid = mm.totalAmountPaid;
    mm.earlierGrossSales = grossSales;
    // The paid percent goes on as a fraction, rounded as such.
    const Figure paidOrdersFraction = mm.paidOrdersPct / 100;
    c.paidRatePct = paidOrdersFraction * 100;
    return c;
}

HandedOffTotals handOffTotals(const MultipleMailingFigures& totals, const HandOffInputs& in,
                              const BusinessDefaults& defaults, EntryBasis basis) {
    HandedOffTotals h;
    h.mediaCost = mediaCostOf(in.quantityMailed, in.costPerThousand);
    h.ordersReceived = totals.totalOrders;
    h.paidOrdersEntered = totals.totalPaidOrders;
    h.amountPaid = totals.totalAmountPaid;
    // The returned orders of all the mailings, not of the last alone, go with the
    // orders of all of them.
    h.returnedOrderCount = totals.totalReturnedOrders;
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

} // namespace responda
