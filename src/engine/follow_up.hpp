#pragma once

// The follow-up mailing to the people the ad brought in: the ad's figures become those
// of a mailing that carries the ad's loss.

#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/offer_entry.hpp"

#include <optional>

namespace responda {

// The figures handed over are those at breakeven when no orders were entered: the
// response becomes the breakeven response where no orders were evaluated, and the
// figures are evaluated at it when it is the breakeven response. Never for an ad that
// seeks inquiries, whose response stays.
struct FollowUpResponse {
    Figure responsePct;
    bool evaluatesAtBreakeven;
};
FollowUpResponse followUpResponse(bool inquiryAd, Figure responsePct, Figure initialOrders,
                                  Figure breakevenOrders);

// The follow-up mailing's figures from the ad's last evaluation and the follow-up
// offer's cost per thousand and price: each name mailed carries its share of the ad's
// loss; a profitable ad carries nothing. No carried profit when there is no one to mail.
struct FollowUpMailing {
    Figure quantityMailed, costPerThousand, sellingPrice, returnRatePct, unpaidRatePct;
    std::optional<Figure> carriedProfit;
};
FollowUpMailing followUpMailing(const Evaluation& ad, Figure followUpCostPerThousand,
                                Figure followUpPrice, const BusinessDefaults& defaults);
// The offer the follow-up goes on as: the ad's entry with the follow-up mailing's figures.
OfferEntry followUpEntry(const OfferEntry& ad, const FollowUpMailing& followUp);

} // namespace responda
