#include "engine/follow_up.hpp"

#include "engine/space_ad_scale.hpp"

namespace responda {

FollowUpResponse followUpResponse(bool inquiryAd, Figure responsePct, Figure initialOrders,
                                  Figure breakevenOrders) {
    if (inquiryAd) {
        return {.responsePct = responsePct, .evaluatesAtBreakeven = false};
    }
    const Figure atBreakeven = Ext(breakevenOrders) / OrdersPerResponsePoint;
    if (initialOrders == 0) {
        responsePct = atBreakeven;
    }
    return {.responsePct = responsePct, .evaluatesAtBreakeven = responsePct == atBreakeven};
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
