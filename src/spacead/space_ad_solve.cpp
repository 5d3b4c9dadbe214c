#include "spacead/space_ad_solve.hpp"

#include "engine/relations.hpp"

namespace responda {

void solveSpaceAd(Session& session) {
    MailingAnalysis& m = session.analysis;
    // The solver brings the margin up to date too, but is not run for a price below the
    // fulfillment cost, whose margin is shown all the same.
    updateMarginPerOrder(m);
    m.priceBelowFulfillment = m.sellingPrice < m.fulfillmentCost ? 1 : 0;
    if (m.priceBelowFulfillment != 1) {
        session.recovery = Recovery::General;
        takeDefaultCardShares(m, session.defaults);
        solveBreakevenAsIs(m);
    }
}

void liftBreakevenToOneOrder(MailingAnalysis& m) {
    if (m.breakevenOrders != 0 && m.breakevenOrders < 1) {
        m.breakevenOrders = 1;
    }
}

} // namespace responda
