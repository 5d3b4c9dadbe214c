#include "engine/space_ad.hpp"

#include "engine/relations.hpp"
#include "engine/round_orders.hpp"
#include "engine/space_ad_scale.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {
constexpr float InquiryPlaceholderPrice = 0.0000005f;
constexpr float InquiryPlaceholderFulfillment = 0.0000002f;
} // namespace

Figure costPerThousandOfSpace(Figure spaceCost) {
    return Ext(spaceCost) / 100;
}

void setUpPricedAdFigures(MailingAnalysis& m, const DefaultValues& defaults) {
    m.fulfillmentCost = fulfillmentCostFromPrice(m.sellingPrice, defaults);
    m.unpaidRatePct = 0;
    m.returnRatePct = 0;
    updateMarginPerOrder(m);
}

void setUpInquiryAdFigures(MailingAnalysis& m) {
    m.spaceAd.inquiryAdFlag = code(AdKind::Inquiry);
    m.sellingPrice = InquiryPlaceholderPrice;
    m.fulfillmentCost = InquiryPlaceholderFulfillment;
    m.responsePct = Ext(m.mediaCost) / OrdersPerResponsePoint;
    m.unpaidRatePct = 0;
    m.returnRatePct = 0;
    updateMarginPerOrder(m);
}

bool spaceAdBreakevenSought(MailingAnalysis& m) {
    // The solver brings the margin up to date too, but is not run for a price below the
    // fulfillment cost, whose margin is shown all the same.
    updateMarginPerOrder(m);
    // An unpaid order costs its fulfillment and the collection effort, whichever option
    // changed last. Mended: docs/behaviour.md, Impossible and far breakevens, and the
    // ad's costs.
    updateUnpaidOrderCost(m);
    m.priceBelowFulfillment = m.sellingPrice < m.fulfillmentCost ? 1 : 0;
    return m.priceBelowFulfillment != 1;
}

void roundBreakevenOrdersShown(MailingAnalysis& m) {
    const RoundedOrders shown = roundOrders(m.breakeven.orders);
    m.spaceAd.breakevenOrdersShown = shown.shown;
    m.spaceAd.breakevenRemainder = shown.remainder;
}

void roundInitialOrdersShown(MailingAnalysis& m) {
    const RoundedOrders shown = roundOrders(m.evaluation.initialOrders);
    m.spaceAd.initialOrdersShown = shown.shown;
    m.spaceAd.ordersRemainder = shown.remainder;
}

void liftBreakevenToOneOrder(MailingAnalysis& m) {
    if (m.breakeven.orders != 0 && m.breakeven.orders < 1) {
        m.breakeven.orders = 1;
    }
}

} // namespace responda
