#include "engine/follow_up.hpp"

#include "engine/space_ad_scale.hpp"

namespace responda {

bool followUpEvaluatesAtBreakeven(MailingAnalysis& m) {
    if (isInquiryAd(m)) {
        return false;
    }
    if (m.evaluation.initialOrders == 0) {
        m.responsePct = Ext(m.breakeven.orders) / OrdersPerResponsePoint;
    }
    return m.responsePct == Figure(Ext(m.breakeven.orders) / OrdersPerResponsePoint);
}

bool setUpFollowUpFigures(MailingAnalysis& m, const DefaultValues& defaults) {
    SpaceAdFigures& s = m.spaceAd;
    m.quantityMailed = m.evaluation.paidOrders;
    m.costPerThousand = Ext(m.evaluation.lossPerPaidOrder) * 1000 + s.followUpCostPerThousand;
    m.sellingPrice = s.followUpPrice;
    m.returnRatePct = defaults.returnPct;
    m.unpaidRatePct = defaults.unpaidPct;
    if (m.quantityMailed == 0) {
        return false;
    }
    s.carriedProfit = m.evaluation.netProfit;
    if (s.carriedProfit > 0) {
        m.costPerThousand = s.followUpCostPerThousand;
    }
    return true;
}

} // namespace responda
