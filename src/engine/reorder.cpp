/*
 * Adds the profit on reorders to the last evaluation's result and spreads the sum over the paid
 * customers. The evaluation must have run first, since profitMagnitude stands for the size of its
 * loss.
 */
#include "engine/reorder.hpp"

namespace responda {

void computeReorder(MailingAnalysis& m, const DefaultValues& defaults) {
    ReorderFigures& r = m.spaceAd.reorder;
    r.reorderProfit = Ext(r.reorderDollars) * defaults.profitMarginPct;
    // With no paid orders each reorder dollar counts as one customer.
    if (m.paidOrders == 0 && r.reorderDollars > 0) {
        // This changes the analysis itself: 500 reorder dollars leave paidOrders at 500 and the
        // average at 1.
        m.paidOrders = r.reorderDollars;
    }
    r.averageReorder = Ext(r.reorderDollars) / m.paidOrders;
    if (m.netProfit >= 0) {
        r.reorderNet = Ext(m.netProfit) + r.reorderProfit;
        r.lifetimeProfit = r.reorderNet;
    } else if (r.reorderProfit > m.profitMagnitude) {
        r.reorderNet = Ext(r.reorderProfit) - m.profitMagnitude;
        r.lifetimeProfit = r.reorderNet;
    } else {
        // A loss of 1,000 against 300 of reorder profit gives a net of 700 and a lifetime of -700;
        // at a margin of 0.25, covering the loss takes 4,000 in reorders.
        r.reorderNet = Ext(m.profitMagnitude) - r.reorderProfit;
        r.lifetimeProfit = -Ext(r.reorderNet);
        r.reorderBreakevenSales = Ext(m.profitMagnitude) / defaults.profitMarginPct;
    }
    r.reorderNetPerCustomer = Ext(r.reorderNet) / m.paidOrders;
    r.lifetimeProfitPerCustomer = Ext(r.lifetimeProfit) / m.paidOrders;
}

bool reorderCoversLoss(const MailingAnalysis& m) {
    return m.netProfit >= 0 || m.spaceAd.reorder.reorderProfit >= m.profitMagnitude;
}

} // namespace responda
