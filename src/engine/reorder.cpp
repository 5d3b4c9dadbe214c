#include "engine/reorder.hpp"

namespace responda {

void computeReorder(MailingAnalysis& m, const DefaultValues& defaults) {
    ReorderFigures& r = m.spaceAd.reorder;
    r.reorderProfit = Ext(r.reorderDollars) * defaults.profitMarginPct;
    // With no paid orders each reorder dollar counts as one customer.
    if (m.evaluation.paidOrders == 0 && r.reorderDollars > 0) {
        m.evaluation.paidOrders = r.reorderDollars;
    }
    r.averageReorder = Ext(r.reorderDollars) / m.evaluation.paidOrders;
    if (m.evaluation.netProfit >= 0) {
        r.reorderNet = Ext(m.evaluation.netProfit) + r.reorderProfit;
        r.lifetimeProfit = r.reorderNet;
    } else if (r.reorderProfit > m.evaluation.profitMagnitude) {
        r.reorderNet = Ext(r.reorderProfit) - m.evaluation.profitMagnitude;
        r.lifetimeProfit = r.reorderNet;
    } else {
        r.reorderNet = Ext(m.evaluation.profitMagnitude) - r.reorderProfit;
        r.lifetimeProfit = -Ext(r.reorderNet);
        r.reorderBreakevenSales = Ext(m.evaluation.profitMagnitude) / defaults.profitMarginPct;
    }
    r.reorderNetPerCustomer = Ext(r.reorderNet) / m.evaluation.paidOrders;
    r.lifetimeProfitPerCustomer = Ext(r.lifetimeProfit) / m.evaluation.paidOrders;
}

bool reorderCoversLoss(const MailingAnalysis& m) {
    return m.evaluation.netProfit >= 0 ||
           m.spaceAd.reorder.reorderProfit >= m.evaluation.profitMagnitude;
}

} // namespace responda
