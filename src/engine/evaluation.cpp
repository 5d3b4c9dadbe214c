/*
 * Works out the full profit picture of an offer at a given response, and searches for the response
 * at which the loss per paid order meets a target. Both use the same in-place evaluation, whose
 * statements depend on the figures stored just before them. The search repeats it while moving the
 * response, until the loss is close enough or the search is found to go nowhere.
 */
#include "engine/evaluation.hpp"

#include "engine/cycle_watch.hpp"

namespace responda {

namespace {

constexpr float RoiFloor = 0.01f;
constexpr float SearchStepDown = 0.99f;
constexpr float SearchStepUp = 1.1f;
// Must stay wider than SearchWindow: a loss inside the window then never triggers the step up, so
// the response returned is the one the figures were evaluated at.
constexpr float SearchMargin = 0.06f;
constexpr float SearchWindow = 0.005f;
// A search that makes progress runs on; the limit is only a backstop.
constexpr long OpenLoopPassLimit = 10'000'000;

void raiseToOneOrder(Evaluation& e) {
    if (e.initialOrders < 1) {
        e.initialOrders = 1;
    }
}

// Both edges are excluded: for a target of 2, a loss of 2.004 is accepted and one of 2.006 is not.
bool withinSearchWindow(Figure target, const Evaluation& e) {
    return target + SearchWindow > e.lossPerPaidOrder && target - SearchWindow < e.lossPerPaidOrder;
}

// Works the figures out in `e` in the order of the formulas, so that a failure leaves
// them as far as the evaluation came.
void evaluateInPlace(const Offer& o, Figure responsePct, OrderFloor floor, GrossSales gross,
                     Evaluation& e) {
    e.paidRatePct = 100 - (o.unpaidRatePct + o.returnRatePct);
    e.initialOrders = (responsePct / 100) * o.quantityMailed;
    e.unpaidOrders = (o.unpaidRatePct / 100) * e.initialOrders;
    // The unpaid orders come from the count before it is raised, the returned ones from the count
    // after. With 0.4 orders, 10 percent unpaid and 5 percent returned, that is 0.04 and 0.05,
    // leaving 0.91 paid.
    if (floor == OrderFloor::BeforeReturns) {
        raiseToOneOrder(e);
    }
    e.returnedOrders = (o.returnRatePct / 100) * e.initialOrders;
    e.unpaidTotalCost = e.unpaidOrders * o.unpaidOrderCost;
    e.returnTotalCost = e.returnedOrders * o.returnOrderCost;
    e.paidOrders = e.initialOrders - (e.unpaidOrders + e.returnedOrders);
    // Raised this late, the count no longer affects the paid orders, only the media cost per order
    // and the gross sales.
    if (floor == OrderFloor::AfterSplit) {
        raiseToOneOrder(e);
    }
    e.paidRevenue = e.paidOrders * o.sellingPrice;
    e.cardPremiumTotal = (e.paidRevenue * o.cardSalesShare) * o.cardPremiumShare;
    e.fulfillmentTotal = e.paidOrders * o.fulfillmentCost;
    e.totalCosts = (((e.fulfillmentTotal + o.mediaCost) + e.unpaidTotalCost) + e.returnTotalCost) +
                   e.cardPremiumTotal;
    e.netProfit = e.paidRevenue - e.totalCosts;
    e.profitPerPiece = e.netProfit / o.quantityMailed;
    e.profitPerPaidOrder = e.netProfit / e.paidOrders;
    e.paidResponsePct = (e.paidOrders / o.quantityMailed) * 100;
    e.mediaCostPerPaidOrder = o.mediaCost / e.paidOrders;
    e.mediaCostPerOrder = o.mediaCost / e.initialOrders;
    e.lossPerPaidOrder = -Ext(e.profitPerPaidOrder);
    e.profitMagnitude = -Ext(e.netProfit);
    e.lossPerPiece = -Ext(e.profitPerPiece);
    // A loss, too, is shown as a positive percent of the costs.
    if (e.netProfit > 0) {
        e.roiPct = (e.netProfit / e.totalCosts) * 100;
    } else {
        // The magnitude is the negated net profit at this point, so a loss of 50 on costs of 200
        // gives 25.
        e.roiPct = (e.profitMagnitude / e.totalCosts) * 100;
    }
    if (e.roiPct < RoiFloor) {
        e.roiPct = 0;
    }
    // For a profit the magnitude above came out negative; it is made positive here.
    if (e.netProfit > 0) {
        e.profitMagnitude = e.netProfit;
    }
    if (gross == GrossSales::Computed) {
        e.grossSales = o.sellingPrice * e.initialOrders;
    }
}

// Moves `responsePct` pass by pass, each pass evaluating in `e` again.
void searchInPlace(const Offer& offer, Figure target, Figure& responsePct, Evaluation& e) {
    CycleWatch responses(responsePct.value());
    for (long pass = 1;; ++pass) {
        responsePct = responsePct * SearchStepDown;
        evaluateInPlace(offer, responsePct, OrderFloor::None, GrossSales::Computed, e);
        // A loss too far above the target calls for more response. From 2, the pass tries 1.98 and
        // then goes up to 2.178 for the next one.
        if (target + SearchMargin < e.lossPerPaidOrder) {
            responsePct = responsePct * SearchStepUp;
        }
        if (withinSearchWindow(target, e)) {
            return;
        }
        // The next response depends only on the current one, so a value seen before means the
        // search would circle for ever. The window is tested first, so a hit still counts.
        if (responses.repeats(responsePct.value()) || pass == OpenLoopPassLimit) {
            raiseCalculationFailure(CalculationFailure::Kind::NoConvergence);
        }
    }
}

} // namespace

OrderFloor orderFloorOf(OfferKind kind) {
    return kind == OfferKind::CatalogCash ? OrderFloor::AfterSplit : OrderFloor::BeforeReturns;
}

Evaluation evaluateFrom(const Offer& offer, Figure responsePct, OrderFloor floor, GrossSales gross,
                        Evaluation start) {
    return computePartWay(
        start, [&](Evaluation& e) { evaluateInPlace(offer, responsePct, floor, gross, e); });
}

// A net profit of exactly 0 counts as a profit here, while earnsPerPaidOrder wants more than 0.
bool statesProfit(const Evaluation& e) {
    return e.netProfit >= 0;
}

bool earnsPerPaidOrder(const Evaluation& e) {
    return e.profitPerPaidOrder > 0;
}

EvaluationRun searchTargetFrom(const Offer& offer, Figure target, EvaluationRun start) {
    // The response and the evaluation travel in one run, so they stay together if the search fails
    // part way.
    return computePartWay(start, [&](EvaluationRun& run) {
        searchInPlace(offer, target, run.responsePct, run.evaluation);
    });
}

} // namespace responda
