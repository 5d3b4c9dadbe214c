#include "engine/computation.hpp"
#include "engine/worked_example.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace responda {
namespace {

using testing::expectFailure;
using testing::solvedWorkedExample;
using testing::workedExample;

TEST(BreakevenSolver, KeepsTheUnpaidOrderCostOfOptionEight) {
    MailingAnalysis m = workedExample();
    m.unpaidOrderCost = 30;
    keepComputed(m, [&] { return solvedBreakeven(m, m, UnpaidOrderCost::Keep); });
    EXPECT_EQ(m.unpaidOrderCost.value(), 30.0f);
    EXPECT_NEAR(m.breakeven.orders.value(), 450.0 / (0.91 * 37.5 - 0.04 * 3 - 0.05 * 30), 1e-4);
}

TEST(ComputationFailures, RaiseTheirKind) {
    // Every order unpaid or returned leaves no paid order to divide by.
    expectFailure(CalculationFailure::Kind::DivisionByZero, [] {
        MailingAnalysis m = solvedWorkedExample();
        m.unpaidRatePct = 60;
        m.returnRatePct = 40;
        m.responsePct = 2;
        keepComputed(m, [&] { return evaluatedAtResponse(m, m, {}); });
    });
    expectFailure(CalculationFailure::Kind::DivisionByZero, [] {
        MailingAnalysis m = workedExample();
        m.quantityMailed = 0;
        keepComputed(m, [&] { return solvedBreakeven(m, m, UnpaidOrderCost::Update); });
    });
    // An unreachable target: the search circles without ever meeting it.
    expectFailure(CalculationFailure::Kind::NoConvergence, [] {
        MailingAnalysis m = solvedWorkedExample();
        m.targetCostPerCustomer = 1000000;
        m.responsePct = m.breakeven.responsePct;
        keepComputed(m, [&] { return searchedTargetResponse(m, m); });
    });
    // A target below what any response reaches: the response grows without bound.
    expectFailure(CalculationFailure::Kind::Overflow, [] {
        MailingAnalysis m = solvedWorkedExample();
        m.targetCostPerCustomer = -100;
        m.responsePct = m.breakeven.responsePct;
        keepComputed(m, [&] { return searchedTargetResponse(m, m); });
    });
    // A media cost of 100 billion: the rounding of the revenue never lets the
    // residual profit below 4 dollars, and the correction is too small to move the
    // estimate: no pass can make progress, so the solve gives up.
    expectFailure(CalculationFailure::Kind::NoConvergence, [] {
        MailingAnalysis m;
        m.quantityMailed = 1e9f;
        m.costPerThousand = 100000;
        m.sellingPrice = 99;
        m.fulfillmentCost = 8;
        m.collectionCost = 1;
        m.returnOrderCost = 2;
        m.unpaidRatePct = 9;
        m.returnRatePct = 3;
        m.cardSalesShare = 0.5f;
        m.cardPremiumShare = 0.04f;
        keepComputed(m, [&] { return solvedBreakeven(m, m, UnpaidOrderCost::Update); });
    });
}

// The screens keep what a failed computation came to before the failure goes on.
TEST(ComputationFailures, KeepTheFiguresAsFarAsTheComputationCame) {
    MailingAnalysis m = solvedWorkedExample();
    m.unpaidRatePct = 60;
    m.returnRatePct = 40;
    m.responsePct = 2;
    m.evaluation.paidResponsePct = 7; // worked out after the failing division
    EXPECT_THROW(keepComputed(m, [&] { return evaluatedAtResponse(m, m, {}); }),
                 CalculationFailure);
    EXPECT_EQ(m.paidRatePct.value(), 0.0f);
    EXPECT_EQ(m.evaluation.paidOrders.value(), 0.0f);
    EXPECT_GT(m.evaluation.totalCosts.value(), 0.0f);
    EXPECT_EQ(m.evaluation.netProfit.value(), -m.evaluation.totalCosts.value());
    EXPECT_EQ(m.evaluation.paidResponsePct.value(), 7.0f);

    MailingAnalysis unsolvable = workedExample();
    unsolvable.quantityMailed = 0;
    unsolvable.mediaCost = 450;
    unsolvable.unpaidOrderCost = 99;
    EXPECT_THROW(keepComputed(unsolvable,
                              [&] {
                                  return solvedBreakeven(unsolvable, unsolvable,
                                                         UnpaidOrderCost::Update);
                              }),
                 CalculationFailure);
    EXPECT_EQ(unsolvable.mediaCost.value(), 0.0f);
    EXPECT_EQ(unsolvable.unpaidOrderCost.value(),
              (unsolvable.fulfillmentCost + unsolvable.collectionCost).value());
}

} // namespace
} // namespace responda
