/*
 * Carries an ad's results into a follow-up mailing, where the ad's paid orders become the names to
 * mail. The response is settled first, the mailing's figures then come from an evaluation, and the
 * entry is a copy of the ad's with those figures put in.
 */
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

FollowUpMailing followUpMailing(const Evaluation& ad, Figure followUpCostPerThousand,
                                Figure followUpPrice, const BusinessDefaults& defaults) {
    FollowUpMailing f;
    f.quantityMailed = ad.paidOrders;
    // A loss of 0.50 per paid order adds 500 to the cost of a thousand names, so 300 becomes 800.
    f.costPerThousand = Ext(ad.lossPerPaidOrder) * 1000 + followUpCostPerThousand;
    f.sellingPrice = followUpPrice;
    f.returnRatePct = defaults.returnPct;
    f.unpaidRatePct = defaults.unpaidPct;
    if (f.quantityMailed == 0) {
        return f;
    }
    f.carriedProfit = ad.netProfit;
    // At a net profit of exactly 0 the sum above stands; only a real profit drops the ad's share.
    if (*f.carriedProfit > 0) {
        f.costPerThousand = followUpCostPerThousand;
    }
    return f;
}

OfferEntry followUpEntry(const OfferEntry& ad, const FollowUpMailing& followUp) {
    OfferEntry entry = ad;
    entry.quantityMailed = followUp.quantityMailed;
    entry.costPerThousand = followUp.costPerThousand;
    entry.sellingPrice = followUp.sellingPrice;
    entry.returnRatePct = followUp.returnRatePct;
    entry.unpaidRatePct = followUp.unpaidRatePct;
    return entry;
}

} // namespace responda
