#include "model/mailing_analysis.hpp"

namespace responda {

bool noUnpaidsOrReturns(const MailingAnalysis& m) {
    return m.unpaidRatePct == 0 && m.returnRatePct == 0;
}

void keepResults(MailingAnalysis& m, const BreakevenSolve& solve) {
    m.unpaidOrderCost = solve.unpaidOrderCost;
    m.mediaCost = solve.mediaCost;
    m.marginPerOrder = solve.marginPerOrder;
    if (solve.reach == SolveReach::NoBreakeven) {
        m.priceBelowFulfillment = 1;
    } else if (solve.reach == SolveReach::Breakeven) {
        m.breakeven = solve.breakeven;
        m.paidRatePct = solve.breakeven.paidRatePct;
    }
}

void keepResults(MailingAnalysis& m, const EvaluationRun& run) {
    m.evaluation = run.evaluation;
    m.paidRatePct = run.evaluation.paidRatePct;
    m.responsePct = run.responsePct;
}

void keepResults(MailingAnalysis& m, const CardShares& shares) {
    m.cardSalesShare = shares.sales;
    m.cardPremiumShare = shares.premium;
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
    m.cardSalesPctSet = 0;
    m.cardPremiumPctSet = 0;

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
    m.priceBelowFulfillment = 0;

    m.evaluation.initialOrders = 0;
    m.evaluation.netProfit = 0;
    m.evaluation.profitMagnitude = 0;
    m.evaluation.lossPerPaidOrder = 0;

    m.returnOrderCost = defaults.returnCostPerOrder;
    m.collectionCost = defaults.collectCostPerUnpaid;
}

} // namespace responda
