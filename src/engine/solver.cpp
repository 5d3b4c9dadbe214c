#include "engine/solver.hpp"

#include "engine/cycle_watch.hpp"

#include <bit>
#include <cstdint>

namespace responda {

namespace {

constexpr int FirstSolverPasses = 30;
constexpr int FinalSolverPasses = 150;
constexpr int SolverTolerance = 4;
// The tolerance phase need not end by itself (figures so large that rounding keeps the
// residual profit above the tolerance). It iterates one figure alone, so an estimate
// met a second time means it would circle for ever: it gives up at once. A solve that
// makes progress runs on; the limit is only a backstop, far above the passes of any
// solve that ends (some take well over 100,000).
constexpr long OpenLoopPassLimit = 10'000'000;

// One solve: the offer and the margin of one order, with the figures it works out.
struct Solve {
    const Offer& offer;
    Figure margin;
    SolverFigures& s;

    // The profit at the current estimate of the breakeven orders.
    void evaluateAtEstimate() {
        const Offer& o = offer;
        s.returnedOrders = s.orders * s.returnFraction;
        s.unpaidOrders = s.orders * s.unpaidFraction;
        s.returnCost = s.returnedOrders * o.returnOrderCost;
        s.unpaidCost = s.unpaidOrders * o.unpaidOrderCost;
        s.paidOrders = s.orders - (s.unpaidOrders + s.returnedOrders);
        s.paidRevenue = s.paidOrders * o.sellingPrice;
        s.cardPremium = (s.paidRevenue * o.cardSalesShare) * o.cardPremiumShare;
        s.fulfillment = s.paidOrders * o.fulfillmentCost;
        s.totalCosts =
            (((o.mediaCost + s.returnCost) + s.unpaidCost) + s.fulfillment) + s.cardPremium;
        s.profit = s.paidRevenue - s.totalCosts;
    }

    // Every order brings at most the margin, so a loss moves the estimate up and a
    // profit moves it down.
    void correctEstimate() {
        s.step = s.profit / (-Ext(margin));
        s.orders = s.orders + s.step;
        s.responsePct = (s.orders / offer.quantityMailed) * 100;
        evaluateAtEstimate();
        s.profitPerPiece = s.profit / offer.quantityMailed;
    }

    // Corrects the estimate `passes` times, counting them in `counter`. Each pass
    // depends only on the estimate it starts from, so once one leaves the estimate
    // where it was, every later pass would repeat it exactly, checks included: their
    // outcome is taken as it stands.
    void correctEstimatePasses(int passes, Figure& counter) {
        for (int pass = 1; pass <= passes; ++pass) {
            counter = pass;
            const auto start = std::bit_cast<std::uint32_t>(s.orders.value());
            correctEstimate();
            if (std::bit_cast<std::uint32_t>(s.orders.value()) == start) {
                counter = passes;
                return;
            }
        }
    }

    bool withinTolerance() const {
        return s.profit > -SolverTolerance && s.profit < SolverTolerance;
    }

    // Breakeven is impossible when what the returned and unpaid orders cost, with the
    // card premium, takes the whole margin of the paid orders: no number of orders then
    // earns the media cost back. Left out, a premium that eats the margin ran the
    // estimate up to an overflow. An estimate of no orders (no media cost) is the
    // breakeven itself.
    bool costsEatTheMargin() const {
        if (s.orders == 0) {
            return false;
        }
        return (s.returnCost + s.unpaidCost) + s.cardPremium >= s.paidOrders * margin;
    }

    void correctUntilWithinTolerance() {
        CycleWatch estimates(s.orders.value());
        for (long pass = 1;; ++pass) {
            correctEstimate();
            if (withinTolerance()) {
                return;
            }
            if (estimates.repeats(s.orders.value()) || pass == OpenLoopPassLimit) {
                raiseCalculationFailure(CalculationFailure::Kind::NoConvergence);
            }
        }
    }

    void capResponse() {
        if (s.responsePct > ResponseCap) {
            s.responsePct = ResponseCap;
        }
    }

    void run() {
        const Offer& o = offer;
        s.unpaidFraction = o.unpaidRatePct / 100;
        s.returnFraction = o.returnRatePct / 100;
        s.paidRatePct = 100 - (o.unpaidRatePct + o.returnRatePct);

        s.orders = o.mediaCost / margin;
        evaluateAtEstimate();

        correctEstimatePasses(FirstSolverPasses, s.firstPass);

        s.impossible = false;
        if (costsEatTheMargin()) {
            s.impossible = true;
            capResponse();
            return;
        }
        correctUntilWithinTolerance();
        correctEstimatePasses(FinalSolverPasses, s.refinePass);
        capResponse();
    }
};

} // namespace

bool breakevenCanExist(const Offer& offer) {
    return offer.sellingPrice > offer.fulfillmentCost;
}

SolverFigures solveFrom(const Offer& offer, SolverFigures start) {
    return computePartWay(start, [&](SolverFigures& s) {
        Solve{offer, Ext(offer.sellingPrice) - offer.fulfillmentCost, s}.run();
    });
}

} // namespace responda
