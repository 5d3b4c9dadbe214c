#pragma once

// The relations between the offer figures that hold whenever the computation reads
// them. Each brings one figure up to date from the others, worked out as written.

#include "model/mailing_analysis.hpp"

namespace responda {

// mediaCost = quantityMailed / 1000 × costPerThousand
void updateMediaCost(MailingAnalysis& m);
// marginPerOrder = sellingPrice − fulfillmentCost
void updateMarginPerOrder(MailingAnalysis& m);
// unpaidOrderCost = fulfillmentCost + collectionCost
void updateUnpaidOrderCost(MailingAnalysis& m);
// paidRatePct = 100 − (unpaidRatePct + returnRatePct)
void updatePaidRatePct(MailingAnalysis& m);

} // namespace responda
