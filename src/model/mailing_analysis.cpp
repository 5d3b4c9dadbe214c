/*
 * Routes engine results into the two bases of the combined analysis record, and clears that record
 * for a return to the main menu.
 */
#include "model/mailing_analysis.hpp"

namespace responda {

void keepResults(MailingAnalysis& m, const BreakevenSolve& solve) {
    // The same object goes in twice, once as the entry and once as the results, which selects the
    // three-argument overload.
    keepResults(m, m, solve);
}

void keepResults(MailingAnalysis& m, const EvaluationRun& run) {
    // The cast selects the overload for the base; passing m itself would match this very function
    // and recurse without end.
    keepResults(static_cast<AnalysisResults&>(m), run);
}

void keepResults(MailingAnalysis& m, const CardShares& shares) {
    keepResults(static_cast<OfferEntry&>(m), shares);
}

void resetForMainMenu(MailingAnalysis& m, const BusinessDefaults& defaults) {
    m.quantityMailed = 0;
    m.sellingPrice = 0;
    m.fulfillmentCost = 0;
    m.unpaidOrderCost = 0;
    m.unpaidRatePct = 0;
    m.returnRatePct = 0;
    m.paidRatePct = 0;
    m.cardSalesShare = 0;
    m.cardPremiumShare = 0;
    m.cardSalesShareSet = false;
    m.cardPremiumShareSet = false;

    m.ordersReceived = 0;
    m.paidOrdersEntered = 0;
    m.returnedOrderCount = 0;
    m.amountPaid = 0;
    m.paidDollarPct = 0;
    m.evaluation.grossSales = 0;
    m.restoreUnpaidPct = 0;
    m.restoreReturnPct = 0;

    m.responsePct = 0;
    m.typedResponsePct = 0;
    m.actualResponsePct = 0;
    m.lastResponsePct = 0;

    m.breakeven.orders = 0;
    m.breakeven.responsePct = 0;
    m.breakeven.profit = 0;
    m.breakeven.unpaidFraction = 0;
    m.breakeven.returnFraction = 0;
    m.breakeven.impossible = false;
    m.priceBelowFulfillment = false;

    m.evaluation.initialOrders = 0;
    m.evaluation.netProfit = 0;
    m.evaluation.profitMagnitude = 0;
    m.evaluation.lossPerPaidOrder = 0;

    // These two costs restart from the defaults, not zero, while unpaidOrderCost stays 0 until a
    // solve brings it up to date.
    m.returnOrderCost = defaults.returnCostPerOrder;
    m.collectionCost = defaults.collectCostPerUnpaid;
}

} // namespace responda
