/*
 * Puts the session back for a new analysis when the main menu returns: entry and results field by
 * field, the other records whole or through their own reset. The business defaults are read on the
 * way and stay as they are.
 */
#include "session/main_menu_reset.hpp"

namespace responda {

void resetEntryForMainMenu(OfferEntry& entry, const BusinessDefaults& defaults) {
    entry.quantityMailed = 0;
    entry.sellingPrice = 0;
    entry.fulfillmentCost = 0;
    entry.unpaidOrderCost = 0;
    entry.unpaidRatePct = 0;
    entry.returnRatePct = 0;
    entry.cardSalesShare = 0;
    entry.cardPremiumShare = 0;
    entry.cardSalesPctSet = false;
    entry.cardPremiumPctSet = false;

    entry.ordersReceived = 0;
    entry.paidOrdersEntered = 0;
    entry.returnedOrderCount = 0;
    entry.amountPaid = 0;
    entry.paidDollarPct = 0;
    entry.restoreUnpaidPct = 0;
    entry.restoreReturnPct = 0;

    entry.typedResponsePct = 0;
    entry.actualResponsePct = 0;
    entry.lastResponsePct = 0;

    entry.returnOrderCost = defaults.returnCostPerOrder;
    entry.collectionCost = defaults.collectCostPerUnpaid;
}

// A figure not listed keeps the last analysis's value, as totalCosts and paidRevenue do, so a new
// field needs a line here to start at zero.
void resetResultsForMainMenu(AnalysisResults& results) {
    results.paidRatePct = 0;
    results.responsePct = 0;

    results.breakeven.orders = 0;
    results.breakeven.responsePct = 0;
    results.breakeven.profit = 0;
    results.breakeven.unpaidFraction = 0;
    results.breakeven.returnFraction = 0;
    results.breakeven.impossible = false;
    results.priceBelowFulfillment = false;

    results.evaluation.grossSales = 0;
    results.evaluation.initialOrders = 0;
    results.evaluation.netProfit = 0;
    results.evaluation.profitMagnitude = 0;
    results.evaluation.lossPerPaidOrder = 0;
}

void resetForMainMenu(Session& session) {
    resetEntryForMainMenu(session.entry, session.defaults);
    resetResultsForMainMenu(session.results);
    session.multipleMailing = {};
    resetSpaceAdFigures(session.spaceAd);
    // Each choice goes back to None and both flags to false, from ScreenState's own initializers.
    session.screen = {};
}

} // namespace responda
