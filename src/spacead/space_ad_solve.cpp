/*
 * Works out the space ad's breakeven in the session, and gives the breakeven orders their shown
 * form and their counted form.
 */
#include "spacead/space_ad_solve.hpp"

#include "engine/relations.hpp"
#include "engine/round_orders.hpp"
#include "engine/space_ad.hpp"

namespace responda {

void solveSpaceAd(Session& session) {
    // Comes first, because the test of priceBelowFulfillment below must read the flag this step
    // stores, not one left by an earlier solve.
    keepWorkingFigures(session, withAdSolveFigures(workingFigures(session)));
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    if (!results.priceBelowFulfillment) {
        session.recovery = Recovery::General;
        keepResults(entry, cardSharesOfSolve(entry, session.defaults));
        keepComputed(entry, results, [&] { return solvedBreakevenAsIs(entry, results); });
    }
}

void keepBreakevenOrdersShown(SpaceAdFigures& ad, Figure breakevenOrders) {
    const RoundedOrders shown = roundOrders(breakevenOrders);
    ad.breakevenOrdersShown = shown.shown;
    ad.breakevenRemainder = shown.remainder;
}

void countBreakevenOrders(AnalysisResults& results) {
    results.breakeven.orders = breakevenOrdersCounted(results.breakeven.orders);
}

} // namespace responda
