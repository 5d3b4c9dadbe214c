/*
 * Turns reorder dollars into profit through the default margin share, combines that with the ad's
 * profit or loss, and spreads the result over the paid orders. The ad's evaluation is only read; a
 * changed count of paid orders goes into the returned run.
 */
#include "engine/reorder.hpp"

#include "engine/evaluation.hpp"

namespace responda {

ReorderRun reorderOf(const ReorderFigures& reorder, const Evaluation& e,
                     const BusinessDefaults& defaults) {
    const ReorderRun start{.reorder = reorder, .paidOrders = e.paidOrders};
    return computePartWay(start, [&](ReorderRun& run) {
        ReorderFigures& r = run.reorder;
        r.reorderProfit = Ext(r.reorderDollars) * defaults.profitMarginShare;
        // With no paid orders each reorder dollar counts as one customer.
        if (run.paidOrders == 0 && r.reorderDollars > 0) {
            run.paidOrders = r.reorderDollars;
        }
        r.averageReorder = Ext(r.reorderDollars) / run.paidOrders;
        if (statesProfit(e)) {
            r.reorderNet = Ext(e.netProfit) + r.reorderProfit;
            r.lifetimeProfit = r.reorderNet;
        } else if (r.reorderProfit > e.profitMagnitude) {
            r.reorderNet = Ext(r.reorderProfit) - e.profitMagnitude;
            r.lifetimeProfit = r.reorderNet;
        } else {
            // reorderNet holds the size of the remaining loss and lifetimeProfit its sign: a loss
            // of 500 against reorder profit of 200 gives 300 and -300. At a margin share of 0.25,
            // breakeven sales are 2000.
            r.reorderNet = Ext(e.profitMagnitude) - r.reorderProfit;
            r.lifetimeProfit = -Ext(r.reorderNet);
            r.reorderBreakevenSales = Ext(e.profitMagnitude) / defaults.profitMarginShare;
        }
        r.reorderNetPerCustomer = Ext(r.reorderNet) / run.paidOrders;
        r.lifetimeProfitPerCustomer = Ext(r.lifetimeProfit) / run.paidOrders;
    });
}

// Equality counts as covered, although reorderOf handles it in its last branch, with a net of 0.
bool reorderCoversLoss(const ReorderFigures& reorder, const Evaluation& ad) {
    return statesProfit(ad) || reorder.reorderProfit >= ad.profitMagnitude;
}

} // namespace responda
