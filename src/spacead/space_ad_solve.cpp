#include "spacead/space_ad_solve.hpp"

#include "engine/relations.hpp"
#include "engine/round_orders.hpp"
#include "engine/space_ad.hpp"

namespace responda {

void solveSpaceAd(Session& session) {
    MailingAnalysis& m = session.analysis;
    const AdSolveFigures ad = adSolveFigures(m.sellingPrice, m.fulfillmentCost, m.collectionCost);
    m.marginPerOrder = ad.marginPerOrder;
    m.unpaidOrderCost = ad.unpaidOrderCost;
    m.priceBelowFulfillment = ad.priceBelowFulfillment ? 1 : 0;
    if (!ad.priceBelowFulfillment) {
        session.recovery = Recovery::General;
        keepResults(m, cardSharesOfSolve(m, session.defaults));
        keepComputed(m, [&] { return solvedBreakevenAsIs(m, m); });
    }
}

void keepBreakevenOrdersShown(SpaceAdFigures& ad, Figure breakevenOrders) {
    const RoundedOrders shown = roundOrders(breakevenOrders);
    ad.breakevenOrdersShown = shown.shown;
    ad.breakevenRemainder = shown.remainder;
}

void countBreakevenOrders(MailingAnalysis& m) {
    m.breakeven.orders = breakevenOrdersCounted(m.breakeven.orders);
}

} // namespace responda
