#include "engine/multiple_mailing_totals.hpp"

#include "engine/relations.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

// The orders on the percent basis follow from the dollars and the average order.
void grossSalesOnPercentBasis(const MailingAnalysis& m, MailingTotals& t) {
    MultipleMailingFigures& mm = t.multiple;
    t.grossSales = m.amountPaid / mm.mmPaidFraction;
    mm.mmAverageOrder = t.grossSales / m.ordersReceived;
    t.paidOrdersEntered = m.amountPaid / mm.mmAverageOrder;
}

void grossSalesOnNumberBasis(const MailingAnalysis& m, MailingTotals& t) {
    MultipleMailingFigures& mm = t.multiple;
    mm.mmPaidShare = t.paidOrdersEntered / m.ordersReceived;
    t.grossSales = m.amountPaid / mm.mmPaidShare;
}

// With no returned orders to go by, the bad orders are split in the proportion of
// the default unpaid and return percents.
void splitByDefaultShares(MailingAnalysis& m, const BusinessDefaults& d) {
    m.restoreUnpaidPct = (m.unpaidReturnedPct * d.unpaidShareOver100) * 100;
    m.restoreReturnPct = (m.unpaidReturnedPct * d.returnShareOver100) * 100;
    m.unpaidRatePct = m.restoreUnpaidPct;
    m.returnRatePct = m.restoreReturnPct;
    m.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);
}

// The returned orders set the return rate; the rest of the bad orders are unpaid.
void splitByReturnedOrders(MailingAnalysis& m) {
    m.returnRatePct = (m.returnedOrderCount / m.ordersReceived) * 100;
    m.unpaidRatePct = m.unpaidReturnedPct - m.returnRatePct;
    m.restoreUnpaidPct = m.unpaidRatePct;
    m.restoreReturnPct = m.returnRatePct;
}

// The dollar rates stay. paidRevenue is whatever the last evaluation of the run left
// (0 in a fresh run) and initialOrders is 0 after the reset; the evaluations of this
// analysis then leave grossSales alone.
// Kept on purpose: docs/behaviour.md, Multiple Mailing.
void prepareForPercentBasis(MailingAnalysis& m) {
    m.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);
    m.evaluation.paidOrders = m.evaluation.paidRevenue / m.sellingPrice;
    m.paidOrdersEntered = m.evaluation.paidOrders;
    m.evaluation.grossSales = m.evaluation.initialOrders * m.sellingPrice;
    m.returnedOrderCount = 0;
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

MailingTotals addMailingToTotals(const MailingAnalysis& m, EntryBasis basis) {
    MailingTotals t;
    t.multiple = m.multiple;
    t.paidOrdersEntered = m.paidOrdersEntered;
    MultipleMailingFigures& mm = t.multiple;
    mm.mmTotalMailingCost = mm.mmMailingCost + mm.mmPrevMailingCost;
    mm.mmPrevMailingCost = mm.mmTotalMailingCost;

    if (isNumberBasis(basis)) {
        grossSalesOnNumberBasis(m, t);
        mm.mmTotalReturnedOrders = m.returnedOrderCount + mm.mmTotalReturnedOrders;
    } else {
        grossSalesOnPercentBasis(m, t);
    }

    mm.mmUnpaidDollars = (mm.mmUnpaidPct / 100) * t.grossSales;
    mm.mmReturnedDollars = (mm.mmReturnPct / 100) * t.grossSales;
    mm.mmTotalUnpaidDollars = mm.mmUnpaidDollars + mm.mmTotalUnpaidDollars;
    mm.mmTotalReturnedDollars = mm.mmReturnedDollars + mm.mmTotalReturnedDollars;
    if (!isNumberBasis(basis)) {
        mm.mmPaidShare = mm.mmPaidFraction;
    }

    t.grossSales = t.grossSales + mm.mmPrevGrossSales;
    t.quantityMailed = mm.mmPieces + mm.mmPrevPieces;
    mm.mmTotalOrders = m.ordersReceived + mm.mmPrevOrders;
    mm.mmTotalPaidOrders = t.paidOrdersEntered + mm.mmPrevPaidOrders;
    mm.mmTotalAmountPaid = m.amountPaid + mm.mmPrevAmountPaid;

    t.typedResponsePct = (mm.mmTotalOrders / t.quantityMailed) * 100;
    mm.mmPaidOrdersPct = (mm.mmTotalPaidOrders / mm.mmTotalOrders) * 100;

    t.unpaidRatePct = (mm.mmTotalUnpaidDollars / t.grossSales) * 100;
    t.returnRatePct = (mm.mmTotalReturnedDollars / t.grossSales) * 100;
    t.paidDollarPct = 100 - (t.unpaidRatePct + t.returnRatePct);

    t.costPerThousand = mm.mmTotalMailingCost / (t.quantityMailed / 1000);

    // Only a basis of exactly 1 shows the paid dollars in place of the paid orders.
    // Kept on purpose: docs/behaviour.md, Multiple Mailing (basis exactly 1).
    if (basis == EntryBasis::PercentResponse) {
        mm.mmPaidOrdersPct = t.paidDollarPct;
    }
    return t;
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
    mm.mmPaidOrdersPct = mm.mmPaidOrdersPct / 100;
    mm.mmPrevGrossSales = grossSales;
    c.paidRatePct = mm.mmPaidOrdersPct * 100;
    return c;
}

GrossSales handOffTotals(MailingAnalysis& m, const BusinessDefaults& defaults, EntryBasis basis) {
    MultipleMailingFigures& mm = m.multiple;
    m.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
    m.ordersReceived = mm.mmTotalOrders;
    m.paidOrdersEntered = mm.mmTotalPaidOrders;
    m.amountPaid = mm.mmTotalAmountPaid;
    // The returned orders of all the mailings, not of the last alone, go with the
    // orders of all of them.
    m.returnedOrderCount = mm.mmTotalReturnedOrders;
    mm.mmTotalOrders = 0;
    mm.mmTotalPaidOrders = 0;
    mm.mmPrevGrossSales = 0;
    mm.mmTotalAmountPaid = 0;
    mm.mmTotalUnpaidDollars = 0;
    mm.mmTotalReturnedDollars = 0;

    m.paidDollarPct = 100 - (m.unpaidRatePct + m.returnRatePct);
    const Figure paidDollarFraction = m.paidDollarPct / 100;
    m.evaluation.grossSales = m.amountPaid / paidDollarFraction;
    m.sellingPrice = m.evaluation.grossSales / m.ordersReceived;
    const Figure responseFraction = m.ordersReceived / m.quantityMailed;
    m.actualResponsePct = responseFraction * 100;
    m.lastResponsePct = m.actualResponsePct;
    m.paidRatePct = m.paidDollarPct;
    m.unpaidReturnedPct = 100 - m.paidRatePct;
    m.restoreUnpaidPct = m.unpaidRatePct;
    m.restoreReturnPct = m.returnRatePct;

    m.fulfillmentCost = fulfillmentCostFromPrice(m.sellingPrice, defaults);
    m.unpaidOrderCost = unpaidOrderCostOf(m.fulfillmentCost, m.collectionCost);
    m.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
    m.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);

    // Only a basis of exactly 1 counts as the percent basis here.
    // Kept on purpose: docs/behaviour.md, Multiple Mailing (basis exactly 1).
    if (basis == EntryBasis::PercentResponse) {
        prepareForPercentBasis(m);
        return GrossSales::Kept;
    }
    if (m.returnedOrderCount != 0) {
        // A count of 1 is no exception: docs/behaviour.md, Multiple Mailing.
        splitByReturnedOrders(m);
    } else {
        splitByDefaultShares(m, defaults);
    }
    return GrossSales::Computed;
}

} // namespace responda
