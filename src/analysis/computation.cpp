#include "analysis/computation.hpp"

#include "analysis/cycle_watch.hpp"
#include "model/codes.hpp"
#include "model/relations.hpp"

#include <bit>
#include <cstdint>

namespace responda {

namespace {

constexpr int FirstSolverPasses = 30;
constexpr int FinalSolverPasses = 150;
constexpr int SolverTolerance = 4;
constexpr float RoiFloor = 0.01f;
constexpr float SearchStepDown = 0.99f;
constexpr float SearchStepUp = 1.1f;
constexpr float SearchMargin = 0.06f;
constexpr float SearchWindow = 0.005f;
// The tolerance phase of the solver and the target search need not end by themselves
// (figures so large that rounding keeps the residual profit above the tolerance, a
// target the search circles without meeting). Each iterates one figure alone, so a
// value met a second time means it would circle for ever: it gives up at once. A
// loop that makes progress runs on; the limit is only a backstop, far above the
// passes of any solve that ends (some take well over 100,000).
constexpr long OpenLoopPassLimit = 10'000'000;

// The profit at the current estimate of the breakeven orders.
void evaluateAtEstimate(MailingAnalysis& m) {
    m.breakevenReturnedOrders = m.breakevenOrders * m.returnFraction;
    m.breakevenUnpaidOrders = m.breakevenOrders * m.unpaidFraction;
    m.breakevenReturnCost = m.breakevenReturnedOrders * m.returnOrderCost;
    m.breakevenUnpaidCost = m.breakevenUnpaidOrders * m.unpaidOrderCost;
    m.breakevenPaidOrders =
        m.breakevenOrders - (m.breakevenUnpaidOrders + m.breakevenReturnedOrders);
    m.breakevenPaidRevenue = m.breakevenPaidOrders * m.sellingPrice;
    m.breakevenCardPremium = (m.breakevenPaidRevenue * m.cardSalesShare) * m.cardPremiumShare;
    m.breakevenFulfillment = m.breakevenPaidOrders * m.fulfillmentCost;
    m.breakevenTotalCosts =
        (((m.mediaCost + m.breakevenReturnCost) + m.breakevenUnpaidCost) + m.breakevenFulfillment) +
        m.breakevenCardPremium;
    m.solverProfit = m.breakevenPaidRevenue - m.breakevenTotalCosts;
}

// Every order brings at most the margin, so a loss moves the estimate up and a profit
// moves it down.
void correctEstimate(MailingAnalysis& m) {
    m.solverStep = m.solverProfit / (-Ext(m.marginPerOrder));
    m.breakevenOrders = m.breakevenOrders + m.solverStep;
    m.breakevenResponsePct = (m.breakevenOrders / m.quantityMailed) * 100;
    evaluateAtEstimate(m);
    m.breakevenProfitPerPiece = m.solverProfit / m.quantityMailed;
}

// Corrects the estimate `passes` times, counting them in `counter`. Each pass depends
// only on the estimate it starts from, so once one leaves the estimate where it was,
// every later pass would repeat it exactly, checks included: their outcome is taken
// as it stands.
void correctEstimatePasses(MailingAnalysis& m, int passes, Figure MailingAnalysis::*counter) {
    for (int pass = 1; pass <= passes; ++pass) {
        m.*counter = pass;
        const auto start = std::bit_cast<std::uint32_t>(m.breakevenOrders.value());
        correctEstimate(m);
        if (std::bit_cast<std::uint32_t>(m.breakevenOrders.value()) == start) {
            m.*counter = passes;
            return;
        }
    }
}

bool withinSolverTolerance(const MailingAnalysis& m) {
    return m.solverProfit > -SolverTolerance && m.solverProfit < SolverTolerance;
}

void capBreakevenResponse(MailingAnalysis& m) {
    if (m.breakevenResponsePct > ResponseCap) {
        m.breakevenResponsePct = ResponseCap;
    }
}

// Breakeven is impossible when what the returned and unpaid orders cost, with the card
// premium, takes the whole margin of the paid orders: no number of orders then earns
// the media cost back. Left out, a premium that eats the margin ran the estimate up to
// an overflow. An estimate of no orders (no media cost) is the breakeven itself.
bool costsEatTheMargin(const MailingAnalysis& m) {
    if (m.breakevenOrders == 0) {
        return false;
    }
    return (m.breakevenReturnCost + m.breakevenUnpaidCost) + m.breakevenCardPremium >=
           m.breakevenPaidOrders * m.marginPerOrder;
}

void solverCore(MailingAnalysis& m, const DefaultValues& defaults) {
    if (m.sellingPrice <= m.fulfillmentCost) {
        m.priceBelowFulfillment = 1;
        return;
    }
    m.unpaidFraction = m.unpaidRatePct / 100;
    m.returnFraction = m.returnRatePct / 100;
    // A card share or premium of 0 stands for the default until the user sets it.
    if (m.cardSalesPctSet != 1 && m.cardSalesShare == 0) {
        m.cardSalesShare = defaults.creditCardSalesPct;
    }
    if (m.cardPremiumPctSet != 1 && m.cardPremiumShare == 0) {
        m.cardPremiumShare = defaults.creditCardPremiumPct;
    }
    updatePaidRatePct(m);

    m.breakevenOrders = m.mediaCost / m.marginPerOrder;
    evaluateAtEstimate(m);

    correctEstimatePasses(m, FirstSolverPasses, &MailingAnalysis::solverPass);

    m.noBreakevenFlag = 0;
    if (costsEatTheMargin(m)) {
        m.noBreakevenFlag = 1;
        capBreakevenResponse(m);
        return;
    }

    CycleWatch estimates(m.breakevenOrders.value());
    for (long pass = 1;; ++pass) {
        correctEstimate(m);
        if (withinSolverTolerance(m)) {
            break;
        }
        if (estimates.repeats(m.breakevenOrders.value()) || pass == OpenLoopPassLimit) {
            raiseCalculationFailure(CalculationFailure::Kind::NoConvergence);
        }
    }

    correctEstimatePasses(m, FinalSolverPasses, &MailingAnalysis::refinePass);
    capBreakevenResponse(m);
}

enum class LowerBound { Raise, Keep };

void raiseToOneOrder(MailingAnalysis& m) {
    if (m.initialOrders < 1) {
        m.initialOrders = 1;
    }
}

enum class GrossSales { UnlessKept, Always };

void computeProfitFigures(MailingAnalysis& m, LowerBound bound, GrossSales gross) {
    const bool raise = bound == LowerBound::Raise;
    const bool catalogCash = m.menuChoice == MainMenuChoice::CatalogCash;
    updatePaidRatePct(m);
    m.initialOrders = (m.responsePct / 100) * m.quantityMailed;
    m.unpaidOrders = (m.unpaidRatePct / 100) * m.initialOrders;
    // The unpaid orders are taken from the unraised count ...
    if (raise && !catalogCash) {
        raiseToOneOrder(m);
    }
    m.returnedOrders = (m.returnRatePct / 100) * m.initialOrders;
    m.unpaidTotalCost = m.unpaidOrders * m.unpaidOrderCost;
    m.returnTotalCost = m.returnedOrders * m.returnOrderCost;
    m.paidOrders = m.initialOrders - (m.unpaidOrders + m.returnedOrders);
    // ... except in Catalog Cash, which splits all its orders unraised.
    if (raise && catalogCash) {
        raiseToOneOrder(m);
    }
    m.paidRevenue = m.paidOrders * m.sellingPrice;
    m.cardPremiumTotal = (m.paidRevenue * m.cardSalesShare) * m.cardPremiumShare;
    m.fulfillmentTotal = m.paidOrders * m.fulfillmentCost;
    m.totalCosts = (((m.fulfillmentTotal + m.mediaCost) + m.unpaidTotalCost) + m.returnTotalCost) +
                   m.cardPremiumTotal;
    m.netProfit = m.paidRevenue - m.totalCosts;
    m.profitPerPiece = m.netProfit / m.quantityMailed;
    m.profitPerPaidOrder = m.netProfit / m.paidOrders;
    m.paidResponsePct = (m.paidOrders / m.quantityMailed) * 100;
    m.mediaCostPerPaidOrder = m.mediaCost / m.paidOrders;
    m.mediaCostPerOrder = m.mediaCost / m.initialOrders;
    m.lossPerPaidOrder = -Ext(m.profitPerPaidOrder);
    m.profitMagnitude = -Ext(m.netProfit);
    m.lossPerPiece = -Ext(m.profitPerPiece);
    // A loss, too, is shown as a positive percent of the costs.
    if (m.netProfit > 0) {
        m.roiPct = (m.netProfit / m.totalCosts) * 100;
    } else {
        m.roiPct = (m.profitMagnitude / m.totalCosts) * 100;
    }
    if (m.roiPct < RoiFloor) {
        m.roiPct = 0;
    }
    if (m.netProfit > 0) {
        m.profitMagnitude = m.netProfit;
    }
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    const bool keepsGrossSales = catalogCash || m.keepGrossSales == 1;
    if (gross == GrossSales::Always || !keepsGrossSales) {
        m.grossSales = m.sellingPrice * m.initialOrders;
    }
}

bool withinSearchWindow(const MailingAnalysis& m) {
    return m.targetCostPerCustomer + SearchWindow > m.lossPerPaidOrder &&
           m.targetCostPerCustomer - SearchWindow < m.lossPerPaidOrder;
}

} // namespace

void solveBreakeven(MailingAnalysis& m, const DefaultValues& defaults) {
    // Options menu 8 and the follow-up hand-over set the cost of an unpaid order themselves.
    if (m.optionChoice != MailingOption::UnpaidOrReturnCost) {
        updateUnpaidOrderCost(m);
    }
    updateMediaCost(m);
    updateMarginPerOrder(m);
    solverCore(m, defaults);
}

void solveBreakevenAsIs(MailingAnalysis& m, const DefaultValues& defaults) {
    updateMarginPerOrder(m);
    solverCore(m, defaults);
}

void evaluateAtResponse(MailingAnalysis& m) {
    if (m.optionChoice == MailingOption::TargetCostPerCustomer) {
        searchTargetResponse(m);
        return;
    }
    computeProfitFigures(m, LowerBound::Raise, GrossSales::UnlessKept);
}

void searchTargetResponse(MailingAnalysis& m) {
    CycleWatch responses(m.responsePct.value());
    for (long pass = 1;; ++pass) {
        m.responsePct = m.responsePct * SearchStepDown;
        computeProfitFigures(m, LowerBound::Keep, GrossSales::Always);
        if (m.targetCostPerCustomer + SearchMargin < m.lossPerPaidOrder) {
            m.responsePct = m.responsePct * SearchStepUp;
        }
        if (withinSearchWindow(m)) {
            m.optionChoice = code(MailingOption::None);
            return;
        }
        if (responses.repeats(m.responsePct.value()) || pass == OpenLoopPassLimit) {
            raiseCalculationFailure(CalculationFailure::Kind::NoConvergence);
        }
    }
}

} // namespace responda
