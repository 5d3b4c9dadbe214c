#include "engine/computation.hpp"

#include "engine/relations.hpp"

namespace responda {

namespace {

SolverFigures solverFiguresOf(const MailingAnalysis& m) {
    SolverFigures s;
    s.unpaidFraction = m.unpaidFraction;
    s.returnFraction = m.returnFraction;
    s.paidRatePct = m.paidRatePct;
    s.orders = m.breakevenOrders;
    s.responsePct = m.breakevenResponsePct;
    s.returnedOrders = m.breakevenReturnedOrders;
    s.unpaidOrders = m.breakevenUnpaidOrders;
    s.returnCost = m.breakevenReturnCost;
    s.unpaidCost = m.breakevenUnpaidCost;
    s.paidOrders = m.breakevenPaidOrders;
    s.paidRevenue = m.breakevenPaidRevenue;
    s.cardPremium = m.breakevenCardPremium;
    s.fulfillment = m.breakevenFulfillment;
    s.totalCosts = m.breakevenTotalCosts;
    s.profit = m.solverProfit;
    s.step = m.solverStep;
    s.profitPerPiece = m.breakevenProfitPerPiece;
    s.firstPass = m.solverPass;
    s.refinePass = m.refinePass;
    s.impossible = m.noBreakevenFlag == 1;
    return s;
}

void keepSolverFigures(MailingAnalysis& m, const SolverFigures& s) {
    m.unpaidFraction = s.unpaidFraction;
    m.returnFraction = s.returnFraction;
    m.paidRatePct = s.paidRatePct;
    m.breakevenOrders = s.orders;
    m.breakevenResponsePct = s.responsePct;
    m.breakevenReturnedOrders = s.returnedOrders;
    m.breakevenUnpaidOrders = s.unpaidOrders;
    m.breakevenReturnCost = s.returnCost;
    m.breakevenUnpaidCost = s.unpaidCost;
    m.breakevenPaidOrders = s.paidOrders;
    m.breakevenPaidRevenue = s.paidRevenue;
    m.breakevenCardPremium = s.cardPremium;
    m.breakevenFulfillment = s.fulfillment;
    m.breakevenTotalCosts = s.totalCosts;
    m.solverProfit = s.profit;
    m.solverStep = s.step;
    m.breakevenProfitPerPiece = s.profitPerPiece;
    m.solverPass = s.firstPass;
    m.refinePass = s.refinePass;
    m.noBreakevenFlag = s.impossible ? 1 : 0;
}

Evaluation evaluationOf(const MailingAnalysis& m) {
    Evaluation e;
    e.paidRatePct = m.paidRatePct;
    e.initialOrders = m.initialOrders;
    e.unpaidOrders = m.unpaidOrders;
    e.returnedOrders = m.returnedOrders;
    e.paidOrders = m.paidOrders;
    e.unpaidTotalCost = m.unpaidTotalCost;
    e.returnTotalCost = m.returnTotalCost;
    e.paidRevenue = m.paidRevenue;
    e.cardPremiumTotal = m.cardPremiumTotal;
    e.fulfillmentTotal = m.fulfillmentTotal;
    e.totalCosts = m.totalCosts;
    e.netProfit = m.netProfit;
    e.profitPerPiece = m.profitPerPiece;
    e.profitPerPaidOrder = m.profitPerPaidOrder;
    e.paidResponsePct = m.paidResponsePct;
    e.mediaCostPerPaidOrder = m.mediaCostPerPaidOrder;
    e.mediaCostPerOrder = m.mediaCostPerOrder;
    e.lossPerPaidOrder = m.lossPerPaidOrder;
    e.profitMagnitude = m.profitMagnitude;
    e.lossPerPiece = m.lossPerPiece;
    e.roiPct = m.roiPct;
    e.grossSales = m.grossSales;
    return e;
}

void keepEvaluation(MailingAnalysis& m, const Evaluation& e) {
    m.paidRatePct = e.paidRatePct;
    m.initialOrders = e.initialOrders;
    m.unpaidOrders = e.unpaidOrders;
    m.returnedOrders = e.returnedOrders;
    m.paidOrders = e.paidOrders;
    m.unpaidTotalCost = e.unpaidTotalCost;
    m.returnTotalCost = e.returnTotalCost;
    m.paidRevenue = e.paidRevenue;
    m.cardPremiumTotal = e.cardPremiumTotal;
    m.fulfillmentTotal = e.fulfillmentTotal;
    m.totalCosts = e.totalCosts;
    m.netProfit = e.netProfit;
    m.profitPerPiece = e.profitPerPiece;
    m.profitPerPaidOrder = e.profitPerPaidOrder;
    m.paidResponsePct = e.paidResponsePct;
    m.mediaCostPerPaidOrder = e.mediaCostPerPaidOrder;
    m.mediaCostPerOrder = e.mediaCostPerOrder;
    m.lossPerPaidOrder = e.lossPerPaidOrder;
    m.profitMagnitude = e.profitMagnitude;
    m.lossPerPiece = e.lossPerPiece;
    m.roiPct = e.roiPct;
    m.grossSales = e.grossSales;
}

// Runs `compute` on a copy of the working figures and keeps what it worked out, also
// when it fails part way.
template <typename Figures, typename Compute, typename Keep>
void keptEvenOnFailure(MailingAnalysis& m, Figures figures, Compute compute, Keep keep) {
    try {
        compute(figures);
    } catch (...) {
        keep(m, figures);
        throw;
    }
    keep(m, figures);
}

} // namespace

Offer offerOf(const MailingAnalysis& m, OfferKind kind) {
    return {.quantityMailed = m.quantityMailed,
            .mediaCost = m.mediaCost,
            .sellingPrice = m.sellingPrice,
            .fulfillmentCost = m.fulfillmentCost,
            .unpaidOrderCost = m.unpaidOrderCost,
            .returnOrderCost = m.returnOrderCost,
            .unpaidRatePct = m.unpaidRatePct,
            .returnRatePct = m.returnRatePct,
            .cardSalesShare = m.cardSalesShare,
            .cardPremiumShare = m.cardPremiumShare,
            .kind = kind};
}

void solveBreakeven(MailingAnalysis& m, UnpaidOrderCost unpaidCost) {
    if (unpaidCost == UnpaidOrderCost::Update) {
        updateUnpaidOrderCost(m);
    }
    updateMediaCost(m);
    solveBreakevenAsIs(m);
}

void solveBreakevenAsIs(MailingAnalysis& m) {
    updateMarginPerOrder(m);
    // The kind plays no part in a solve.
    const Offer offer = offerOf(m, OfferKind::Mailing);
    if (!breakevenCanExist(offer)) {
        m.priceBelowFulfillment = 1;
        return;
    }
    keptEvenOnFailure(
        m, solverFiguresOf(m), [&](SolverFigures& s) { solveInto(offer, s); }, keepSolverFigures);
}

void evaluateAtResponse(MailingAnalysis& m, EvaluationOptions options) {
    const Offer offer = offerOf(m, options.kind);
    const OrderFloor floor = orderFloorOf(options.kind);
    keptEvenOnFailure(
        m, evaluationOf(m),
        [&](Evaluation& e) { evaluateInto(offer, m.responsePct, floor, options.grossSales, e); },
        keepEvaluation);
}

void searchTargetResponse(MailingAnalysis& m) {
    const Offer offer = offerOf(m, OfferKind::Mailing);
    keptEvenOnFailure(
        m, evaluationOf(m),
        [&](Evaluation& e) { searchTargetInto(offer, m.targetCostPerCustomer, m.responsePct, e); },
        keepEvaluation);
}

BreakevenCase breakevenCaseOf(const MailingAnalysis& m) {
    return breakevenCaseOf(m.priceBelowFulfillment == 1, m.noBreakevenFlag == 1,
                           m.breakevenResponsePct);
}

} // namespace responda
