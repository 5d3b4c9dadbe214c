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

FollowUpMailing followUpMailing(const MailingAnalysis& m, const BusinessDefaults& defaults) {
    const SpaceAdFigures& s = m.spaceAd;
    FollowUpMailing f;
    f.quantityMailed = m.evaluation.paidOrders;
    f.costPerThousand = Ext(m.evaluation.lossPerPaidOrder) * 1000 + s.followUpCostPerThousand;
    f.sellingPrice = s.followUpPrice;
    f.returnRatePct = defaults.returnPct;
    f.unpaidRatePct = defaults.unpaidPct;
    if (f.quantityMailed == 0) {
        return f;
    }
    f.carriedProfit = m.evaluation.netProfit;
    if (*f.carriedProfit > 0) {
        f.costPerThousand = s.followUpCostPerThousand;
    }
    return f;
}

} // namespace responda
