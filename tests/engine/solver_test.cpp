/*
 * Runs the breakeven solver on known offers and compares it with the closed form, media cost over
 * the net of one initial order. Most tests keep an Analysis, whose entry and results the solve
 * updates in place, so figures set beforehand reveal what a solve leaves alone. The worked example
 * ends with its first pass at 30 and its refining pass at 150; an impossible breakeven ends after
 * the first 30 with no refining. The last test calls solveFrom directly, with explicit starting
 * figures.
 */
#include "engine/relations.hpp"
#include "engine/solver.hpp"
#include "engine/worked_example.hpp"
#include "engine/worked_example_offer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace responda {
namespace {

using testing::Analysis;
using testing::applyOffer;
using testing::closedFormBreakeven;
using testing::expectFigures;
using testing::Offer;
using testing::solvedWorkedExample;
using testing::workedExample;
using testing::workedExampleAsOffer;

TEST(BreakevenSolver, WorkedExample) {
    const Analysis m = solvedWorkedExample();
    // Inputs and pass counts must match exactly, with tolerance 0, while solved figures may differ
    // by half a unit of the last digit given. The profit left at the breakeven is bounded loosely,
    // at 4 dollars either way, so the orders are the sharper check.
    expectFigures({
        {"mediaCost", m.entry.mediaCost, 450, 0},
        {"unpaidOrderCost", m.entry.unpaidOrderCost, 17.5, 0},
        {"marginPerOrder", m.results.marginPerOrder, 37.5, 0},
        {"paidRatePct", m.results.paidRatePct, 91, 0},
        {"breakevenOrders", m.results.breakeven.orders, 13.5829, 5e-5},
        {"breakevenResponsePct", m.results.breakeven.responsePct, 1.3583, 5e-5},
        {"breakevenPaidOrders", m.results.breakeven.paidOrders, 12.3604, 5e-5},
        {"breakevenPaidRevenue", m.results.breakeven.paidRevenue, 618.02, 5e-3},
        {"solverProfit", m.results.breakeven.profit, 0, 4},
        {"cardSalesShare", m.entry.cardSalesShare, 0, 0},
        {"solverPass", m.results.breakeven.firstPass, 30, 0},
        {"refinePass", m.results.breakeven.refinePass, 150, 0},
    });
    EXPECT_FALSE(m.results.breakeven.impossible);
    EXPECT_FALSE(m.results.priceBelowFulfillment);
}

TEST(BreakevenSolver, AgreesWithMediaCostOverTheNetOfOneOrder) {
    // Values are positional: quantity, cost per thousand, price, fulfillment, collection, return
    // cost, unpaid and return percent, card share, card premium. The breakevens run from about 1.6
    // orders to about 22700.
    const std::vector<Offer> offers = {
        {1000, 450, 50, 12.5f, 5, 3, 5, 4, 0, 0},
        {100000, 450, 48, 11.52f, 2.6f, 5, 2.5f, 11, 0.55f, 0.04f},
        {100000, 30, 19.95f, 4.79f, 2.6f, 5, 0, 0, 0.55f, 0.04f},
        {2500000, 612.5f, 129, 41.3f, 7, 12, 8, 6, 0.9f, 0.035f},
        {40000000, 380, 2450, 900, 25, 60, 3, 9.5f, 1, 0.05f},
        {100000, 450, 35, 8, 2, 4, 0, 7, 0.3f, 0.02f},
        {250, 1200, 310, 70, 4, 9, 12, 0, 0.6f, 0.06f},
    };
    for (const Offer& o : offers) {
        Analysis m;
        applyOffer(m.entry, o);
        solve(m);
        const double expected = static_cast<double>(closedFormBreakeven(o));
        const std::string offer =
            "price " + std::to_string(o.price) + " quantity " + std::to_string(o.quantity);
        // The tolerance is relative because one absolute limit could not suit both a breakeven of
        // two orders and one of twenty thousand.
        EXPECT_NEAR(m.results.breakeven.orders.value(), expected, expected * 2e-6) << offer;
        EXPECT_NEAR(m.results.breakeven.responsePct.value(), expected / o.quantity * 100,
                    expected / o.quantity * 100 * 2e-6)
            << offer;
        EXPECT_GT(m.results.breakeven.profit.value(), -4.0f) << offer;
        EXPECT_LT(m.results.breakeven.profit.value(), 4.0f) << offer;
        EXPECT_FALSE(m.results.breakeven.impossible) << offer;
    }
}

TEST(BreakevenSolver, PriceNotAboveFulfillmentStopsAtOnce) {
    Analysis m = workedExample();
    // Equal to the price, which leaves no margin; the solver raises priceBelowFulfillment for
    // equality too.
    m.entry.fulfillmentCost = 50;
    // Arbitrary marks from a supposed earlier solve: finding them unchanged afterwards shows that
    // the solver stopped before storing an estimate.
    m.results.breakeven.orders = 7;
    m.results.breakeven.responsePct = 0.7f;
    m.entry.cardSalesPctSet = false;
    BusinessDefaults defaults;
    defaults.cardSalesShare = 0.55f;
    // The card share is free to take the default of 0.55 here, but it stays 0 because no breakeven
    // is solved at this price.
    keepResults(m.entry, cardSharesOfSolve(m.entry, defaults));
    solve(m);
    EXPECT_TRUE(m.results.priceBelowFulfillment);
    EXPECT_EQ(m.results.breakeven.orders.value(), 7.0f);
    EXPECT_EQ(m.results.breakeven.responsePct.value(), 0.7f);
    EXPECT_EQ(m.results.breakeven.unpaidFraction.value(), 0.0f);
    EXPECT_EQ(m.entry.cardSalesShare.value(), 0.0f);
}

TEST(BreakevenSolver, ACardPremiumCountsInAnImpossibleBreakeven) {
    // The worked example's unpaids and returns cost 0.995 of each initial order's 34.125
    // of paid margin; a card premium of 74 percent of the price alone leaves some margin,
    // with them none.
    const struct {
        // At a 100 percent premium nothing of the price is left to pay the 12.50 of fulfillment.
        // At 75 percent the premium is 37.50, the whole margin. At 74 percent half a dollar is
        // left, 0.455 after the 91 percent paid, and the 0.995 for returns and unpaids turns that
        // into a loss of 0.54 an order.
        const char* name;
        Offer offer;
    } cases[] = {
        {"a card premium of the whole price", {1000, 450, 50, 12.5f, 5, 3, 5, 4, 1, 1}},
        {"a card premium exactly the margin", {1000, 450, 50, 12.5f, 5, 3, 0, 0, 1, 0.75f}},
        {"a card premium with returns and unpaids", {1000, 450, 50, 12.5f, 5, 3, 5, 4, 1, 0.74f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Analysis m = workedExample();
        applyOffer(m.entry, c.offer);
        // Cleared so that a 0 after the solve proves that refining did not begin.
        m.results.breakeven.refinePass = 0;
        solve(m);
        EXPECT_TRUE(m.results.breakeven.impossible);
        EXPECT_EQ(m.results.breakeven.firstPass.value(), 30.0f);
        EXPECT_EQ(m.results.breakeven.refinePass.value(), 0.0f);
    }
    // The premium alone leaves a breakeven.
    Analysis m = workedExample();
    // A premium of 37 leaves 0.50 of the 37.50 margin, so 450 dollars need about 900 orders; the
    // 4.5 allowed below is half a percent of that.
    applyOffer(m.entry, {1000, 450, 50, 12.5f, 5, 3, 0, 0, 1, 0.74f});
    solve(m);
    EXPECT_FALSE(m.results.breakeven.impossible);
    // Half a dollar of margin an order: single-precision rounding shows, within 0.5 percent.
    EXPECT_NEAR(m.results.breakeven.orders.value(), 450.0 / (37.5 - 50 * 0.74), 4.5);
}

TEST(BreakevenSolver, HeavyReturnsAndUnpaidsMakeBreakevenImpossible) {
    Analysis m = workedExample();
    m.entry.quantityMailed = 100;
    m.entry.unpaidRatePct = 50;
    // Only 5 percent of orders are paid. They bring 1.875 an order, against 1.35 for returns and
    // 8.75 for unpaids, so each order loses 8.225 and more orders cannot help.
    m.entry.returnRatePct = 45;
    m.results.breakeven.refinePass = 0;
    solve(m);
    EXPECT_TRUE(m.results.breakeven.impossible);
    EXPECT_EQ(m.results.breakeven.firstPass.value(), 30.0f);
    EXPECT_EQ(m.results.breakeven.refinePass.value(), 0.0f);
    // The estimate ran away during the 30 passes; the response is capped.
    EXPECT_EQ(m.results.breakeven.responsePct.value(), 1800.0f);
    // Only the response is capped: 1800 percent of 100 pieces would be 1800 orders, and the orders
    // figure is left above that.
    EXPECT_GT(m.results.breakeven.orders.value(), 18.0f * 100.0f);
}

TEST(BreakevenSolver, CompletedSolveClearsTheImpossibleFlag) {
    Analysis m = workedExample();
    // As left by an earlier impossible solve; the results are reused, so a solve that succeeds has
    // to reset the flag itself.
    m.results.breakeven.impossible = true;
    solve(m);
    EXPECT_FALSE(m.results.breakeven.impossible);
}

TEST(BreakevenSolver, CapsAFarBreakevenAt1800Percent) {
    Analysis m = workedExample();
    m.entry.costPerThousand = 1000000; // media cost a million for 1000 pieces
    solve(m);
    EXPECT_FALSE(m.results.breakeven.impossible);
    // The cap would be 18000 orders, while the offer needs about 30184. Being far away is not the
    // same as impossible, so that flag stays false.
    EXPECT_GT(m.results.breakeven.orders.value(), 18.0f * 1000.0f);
    EXPECT_EQ(m.results.breakeven.responsePct.value(), 1800.0f);
}

TEST(BreakevenSolver, NoMediaCostBreaksEvenAtNothing) {
    // Even where each order loses money: no orders, nothing lost.
    Analysis eaten = workedExample();
    eaten.entry.costPerThousand = 0;
    // The premium takes the whole price, so each order loses money. With a media cost to recover
    // this would be impossible, but zero is already even at no orders.
    eaten.entry.cardSalesShare = 1;
    eaten.entry.cardPremiumShare = 1;
    solve(eaten);
    EXPECT_FALSE(eaten.results.breakeven.impossible);
    EXPECT_EQ(eaten.results.breakeven.orders.value(), 0.0f);

    Analysis m = workedExample();
    m.entry.costPerThousand = 0;
    solve(m);
    EXPECT_EQ(m.results.breakeven.orders.value(), 0.0f);
    EXPECT_EQ(m.results.breakeven.responsePct.value(), 0.0f);

    // Evaluating at this zero response raises the initial orders to one. The returns are 4 percent
    // of that one order, 0.04, while the unpaid count is 0.
    m.results.responsePct = m.results.breakeven.responsePct;
    evaluate(m);
    EXPECT_EQ(m.results.evaluation.initialOrders.value(), 1.0f);
    EXPECT_EQ(m.results.evaluation.unpaidOrders.value(), 0.0f);
    EXPECT_FLOAT_EQ(m.results.evaluation.returnedOrders.value(), 0.04f);
}

// What a solve does not reach keeps the value it started from, whether it succeeds or
// fails part way: the screens show such figures as they were.
TEST(SolveFrom, FiguresTheSolveDoesNotReachKeepTheirStart) {
    // Values a solve would hardly produce by itself, so any that survive were not written.
    SolverFigures start;
    start.responsePct = 7;
    start.profitPerPiece = 3;
    start.refinePass = 9;

    const SolverFigures eaten = solveFrom(workedExampleAsOffer(50, 45), start);
    EXPECT_TRUE(eaten.impossible);
    EXPECT_EQ(eaten.firstPass.value(), 30.0f);
    EXPECT_EQ(eaten.refinePass.value(), 9.0f);

    // No pieces: the first correction divides by them.
    responda::Offer noPieces = workedExampleAsOffer();
    noPieces.quantityMailed = 0;
    // The exception carries the figures reached, which a plain return value could not do. The
    // estimate was 12 and had moved by one step in pass 1 when the division by the pieces failed,
    // so the orders are new while the response, the profit per piece and the refining pass keep 7,
    // 3 and 9.
    const SolverFigures reached = testing::reachedBeforeFailure<SolverFigures>(
        CalculationFailure::Kind::DivisionByZero, [&] { solveFrom(noPieces, start); });
    // The first estimate, 450 over 37.50, moved one step up.
    EXPECT_GT(reached.step.value(), 0.0f);
    EXPECT_EQ(reached.orders.value(), 12.0f + reached.step.value());
    EXPECT_EQ(reached.firstPass.value(), 1.0f);
    EXPECT_EQ(reached.responsePct.value(), 7.0f);
    EXPECT_EQ(reached.profitPerPiece.value(), 3.0f);
    EXPECT_EQ(reached.refinePass.value(), 9.0f);
}

} // namespace
} // namespace responda
