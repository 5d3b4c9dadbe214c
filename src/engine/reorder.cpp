#include "engine/reorder.hpp"

namespace responda {

ReorderRun reorderOf(const MailingAnalysis& m, const BusinessDefaults& defaults) {
    const Evaluation& e = m.evaluation;
    const ReorderRun start{.reorder = m.spaceAd.reorder, .paidOrders = e.paidOrders};
    return computePartWay(start, [&](ReorderRun& run) {
        ReorderFigures& r = run.reorder;
        r.reorderProfit = Ext(r.reorderDollars) * defaults.profitMarginShare;
        // With no paid orders each reorder dollar counts as one customer.
        if (run.paidOrders == 0 && r.reorderDollars > 0) {
            run.paidOrders = r.reorderDollars;
        }
        r.averageReorder = Ext(r.reorderDollars) / run.paidOrders;
        if (e.netProfit >= 0) {
            r.reorderNet = Ext(e.netProfit) + r.reorderProfit;
            r.lifetimeProfit = r.reorderNet;
        } else if (r.reorderProfit > e.profitMagnitude) {
            r.reorderNet = Ext(r.reorderProfit) - e.profitMagnitude;
            r.lifetimeProfit = r.reorderNet;
        } else {
            r.reorderNet = Ext(e.profitMagnitude) - r.reorderProfit;
            r.lifetimeProfit = -Ext(r.reorderNet);
            r.reorderBreakevenSales = Ext(e.profitMagnitude) / defaults.profitMarginShare;
        }
        r.reorderNetPerCustomer = Ext(r.reorderNet) / run.paidOrders;
        r.lifetimeProfitPerCustomer = Ext(r.lifetimeProfit) / run.paidOrders;
    });
}

bool reorderCoversLoss(const MailingAnalysis& m) {
    return m.evaluation.netProfit >= 0 ||
           m.spaceAd.reorder.reorderProfit >= m.evaluation.profitMagnitude;
}

} // namespace responda
