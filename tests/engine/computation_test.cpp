#include "engine/computation.hpp"
#include "engine/worked_example.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace responda {
namespace {

using testing::Analysis;
using testing::expectFailure;
using testing::solvedWorkedExample;
using testing::workedExample;

TEST(BreakevenSolver, KeepsTheUnpaidOrderCostOfOptionEight) {
    Analysis m = workedExample();
    m.entry.unpaidOrderCost = 30;
    solve(m, UnpaidOrderCost::Keep);
    EXPECT_EQ(m.entry.unpaidOrderCost.value(), 30.0f);
    EXPECT_NEAR(m.results.breakeven.orders.value(), 450.0 / (0.91 * 37.5 - 0.04 * 3 - 0.05 * 30),
                1e-4);
}

TEST(ComputationFailures, RaiseTheirKind) {
    // Every order unpaid or returned leaves no paid order to divide by.
    expectFailure(CalculationFailure::Kind::DivisionByZero, [] {
        Analysis m = solvedWorkedExample();
        m.entry.unpaidRatePct = 60;
        m.entry.returnRatePct = 40;
        m.results.responsePct = 2;
        evaluate(m);
    });
    expectFailure(CalculationFailure::Kind::DivisionByZero, [] {
        Analysis m = workedExample();
        m.entry.quantityMailed = 0;
        solve(m);
    });
    // An unreachable target: the search circles without ever meeting it.
    expectFailure(CalculationFailure::Kind::NoConvergence, [] {
        Analysis m = solvedWorkedExample();
        m.entry.targetCostPerCustomer = 1000000;
        m.results.responsePct = m.results.breakeven.responsePct;
        searchTarget(m);
    });
    // A target below what any response reaches: the response grows without bound.
    expectFailure(CalculationFailure::Kind::Overflow, [] {
        Analysis m = solvedWorkedExample();
        m.entry.targetCostPerCustomer = -100;
        m.results.responsePct = m.results.breakeven.responsePct;
        searchTarget(m);
    });
    // A media cost of 100 billion: the rounding of the revenue never lets the
    // residual profit below 4 dollars, and the correction is too small to move the
    // estimate: no pass can make progress, so the solve gives up.
    expectFailure(CalculationFailure::Kind::NoConvergence, [] {
        Analysis m;
        m.entry.quantityMailed = 1e9f;
        m.entry.costPerThousand = 100000;
        m.entry.sellingPrice = 99;
        m.entry.fulfillmentCost = 8;
        m.entry.collectionCost = 1;
        m.entry.returnOrderCost = 2;
        m.entry.unpaidRatePct = 9;
        m.entry.returnRatePct = 3;
        m.entry.cardSalesShare = 0.5f;
        m.entry.cardPremiumShare = 0.04f;
        solve(m);
    });
}

// The screens keep what a failed computation came to before the failure goes on.
TEST(ComputationFailures, KeepTheFiguresAsFarAsTheComputationCame) {
    Analysis m = solvedWorkedExample();
    m.entry.unpaidRatePct = 60;
    m.entry.returnRatePct = 40;
    m.results.responsePct = 2;
    m.results.evaluation.paidResponsePct = 7; // worked out after the failing division
    EXPECT_THROW(evaluate(m), CalculationFailure);
    EXPECT_EQ(m.results.paidRatePct.value(), 0.0f);
    EXPECT_EQ(m.results.evaluation.paidOrders.value(), 0.0f);
    EXPECT_GT(m.results.evaluation.totalCosts.value(), 0.0f);
    EXPECT_EQ(m.results.evaluation.netProfit.value(), -m.results.evaluation.totalCosts.value());
    EXPECT_EQ(m.results.evaluation.paidResponsePct.value(), 7.0f);

    Analysis unsolvable = workedExample();
    unsolvable.entry.quantityMailed = 0;
    unsolvable.entry.mediaCost = 450;
    unsolvable.entry.unpaidOrderCost = 99;
    EXPECT_THROW(solve(unsolvable), CalculationFailure);
    EXPECT_EQ(unsolvable.entry.mediaCost.value(), 0.0f);
    EXPECT_EQ(unsolvable.entry.unpaidOrderCost.value(),
              (unsolvable.entry.fulfillmentCost + unsolvable.entry.collectionCost).value());
}

} // namespace
} // namespace responda
