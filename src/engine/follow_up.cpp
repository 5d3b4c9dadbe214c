/*
 * Turns an ad's results into the starting figures of a follow-up mailing to its paid orders,
 * loading the ad's loss onto the mailing cost.
 */
#include "engine/follow_up.hpp"

#include "engine/space_ad_scale.hpp"

namespace responda {

bool followUpEvaluatesAtBreakeven(MailingAnalysis& m) {
    if (isInquiryAd(m)) {
        return false;
    }
    if (m.initialOrders == 0) {
        m.responsePct = Ext(m.breakevenOrders) / OrdersPerResponsePoint;
    }
    // Converted to a Figure like the stored response, so a value set just above compares equal.
    return m.responsePct == Figure(Ext(m.breakevenOrders) / OrdersPerResponsePoint);
}

bool setUpFollowUpFigures(MailingAnalysis& m, const DefaultValues& defaults) {
    SpaceAdFigures& s = m.spaceAd;
    m.quantityMailed = m.paidOrders;
    m.costPerThousand = Ext(m.lossPerPaidOrder) * 1000 + s.followUpCostPerThousand;
    m.sellingPrice = s.followUpPrice;
    m.returnRatePct = defaults.returnPct;
    m.unpaidRatePct = defaults.unpaidPct;
    if (m.quantityMailed == 0) {
        return false;
    }
    s.carriedProfit = m.netProfit;
    // A profit of 2 a name would give -2000 + 300 per thousand; the plain 300 is used instead.
    if (s.carriedProfit > 0) {
        m.costPerThousand = s.followUpCostPerThousand;
    }
    return true;
}

} // namespace responda
