/*
 * Each function recomputes one figure and calls no other, so a changed fulfillmentCost needs both
 * updateMarginPerOrder and updateUnpaidOrderCost.
 */
#include "model/relations.hpp"

namespace responda {

void updateMediaCost(MailingAnalysis& m) {
    m.mediaCost = (m.quantityMailed / 1000) * m.costPerThousand;
}

void updateMarginPerOrder(MailingAnalysis& m) {
    m.marginPerOrder = m.sellingPrice - m.fulfillmentCost;
}

void updateUnpaidOrderCost(MailingAnalysis& m) {
    m.unpaidOrderCost = m.fulfillmentCost + m.collectionCost;
}

void updatePaidRatePct(MailingAnalysis& m) {
    m.paidRatePct = 100 - (m.unpaidRatePct + m.returnRatePct);
}

} // namespace responda
