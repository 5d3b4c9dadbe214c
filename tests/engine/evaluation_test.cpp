#include "engine/evaluation.hpp"
#include "engine/worked_example.hpp"
#include "engine/worked_example_offer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace responda {
namespace {

using testing::expectFigures;
using testing::solvedWorkedExample;

TEST(ProfitEvaluation, WorkedExampleAtTwoPercent) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = 2;
    keepComputed(m, [&] { return evaluatedAtResponse(m, m, {}); });
    expectFigures({
        {"initialOrders", m.evaluation.initialOrders, 20, 1e-5},
        {"unpaidOrders", m.evaluation.unpaidOrders, 1, 1e-5},
        {"returnedOrders", m.evaluation.returnedOrders, 0.8, 1e-5},
        {"paidOrders", m.evaluation.paidOrders, 18.2, 1e-5},
        {"paidRevenue", m.evaluation.paidRevenue, 910, 1e-3},
        {"fulfillmentTotal", m.evaluation.fulfillmentTotal, 227.5, 1e-3},
        {"unpaidTotalCost", m.evaluation.unpaidTotalCost, 17.5, 1e-4},
        {"returnTotalCost", m.evaluation.returnTotalCost, 2.4, 1e-4},
        {"cardPremiumTotal", m.evaluation.cardPremiumTotal, 0, 0},
        {"totalCosts", m.evaluation.totalCosts, 697.4, 1e-3},
        {"netProfit", m.evaluation.netProfit, 212.6, 1e-3},
        {"profitMagnitude", m.evaluation.profitMagnitude, 212.6, 1e-3},
        {"profitPerPiece", m.evaluation.profitPerPiece, 0.2126, 1e-6},
        {"lossPerPiece", m.evaluation.lossPerPiece, -0.2126, 1e-6},
        {"profitPerPaidOrder", m.evaluation.profitPerPaidOrder, 11.68, 5e-3},
        {"lossPerPaidOrder", m.evaluation.lossPerPaidOrder, -11.68, 5e-3},
        {"paidResponsePct", m.evaluation.paidResponsePct, 1.82, 1e-5},
        {"mediaCostPerOrder", m.evaluation.mediaCostPerOrder, 22.5, 1e-4},
        {"mediaCostPerPaidOrder", m.evaluation.mediaCostPerPaidOrder, 24.73, 5e-3},
        {"roiPct", m.evaluation.roiPct, 30.485, 5e-4},
        {"grossSales", m.evaluation.grossSales, 1000, 1e-3},
    });
}

TEST(TargetSearch, WorkedExampleFindsTheResponseForTenDollarsPerCustomer) {
    MailingAnalysis m = solvedWorkedExample();
    m.targetCostPerCustomer = 10;
    m.responsePct = m.breakeven.responsePct;
    keepComputed(m, [&] { return searchedTargetResponse(m, m); });
    EXPECT_NEAR(m.responsePct.value(), 1.0656, 5e-5);
    EXPECT_GT(m.evaluation.lossPerPaidOrder.value(), 9.995f);
    EXPECT_LT(m.evaluation.lossPerPaidOrder.value(), 10.005f);
}

TEST(TargetSearch, NeverRaisesTheOrdersToOne) {
    // A thousand dollars per customer takes less than one initial order.
    MailingAnalysis m = solvedWorkedExample();
    m.targetCostPerCustomer = 1000;
    m.responsePct = m.breakeven.responsePct;
    keepComputed(m, [&] { return searchedTargetResponse(m, m); });
    EXPECT_LT(m.evaluation.initialOrders.value(), 1.0f);
    EXPECT_NEAR(m.evaluation.lossPerPaidOrder.value(), 1000.0f, 0.005f);
}

TEST(ProfitEvaluation, LowerBoundOnTheOrdersDependsOnTheAnalysis) {
    // Half an order at 0.05 percent of 1000 pieces.
    MailingAnalysis quickCheck = solvedWorkedExample();
    quickCheck.responsePct = 0.05f;
    MailingAnalysis catalogCash = quickCheck;
    catalogCash.evaluation.grossSales = 123;
    keepComputed(quickCheck, [&] { return evaluatedAtResponse(quickCheck, quickCheck, {}); });
    keepComputed(catalogCash, [&] {
        return evaluatedAtResponse(catalogCash, catalogCash,
                                   {OfferKind::CatalogCash, GrossSales::Kept});
    });

    // Only the unpaid orders come from the half order.
    EXPECT_EQ(quickCheck.evaluation.initialOrders.value(), 1.0f);
    EXPECT_FLOAT_EQ(quickCheck.evaluation.unpaidOrders.value(), 0.025f);
    EXPECT_FLOAT_EQ(quickCheck.evaluation.returnedOrders.value(), 0.04f);
    EXPECT_FLOAT_EQ(quickCheck.evaluation.paidOrders.value(), 0.935f);
    EXPECT_FLOAT_EQ(quickCheck.evaluation.grossSales.value(), 50.0f);

    // Catalog Cash splits the half order and raises the count afterwards.
    EXPECT_EQ(catalogCash.evaluation.initialOrders.value(), 1.0f);
    EXPECT_FLOAT_EQ(catalogCash.evaluation.unpaidOrders.value(), 0.025f);
    EXPECT_FLOAT_EQ(catalogCash.evaluation.returnedOrders.value(), 0.02f);
    EXPECT_FLOAT_EQ(catalogCash.evaluation.paidOrders.value(), 0.455f);
    EXPECT_FLOAT_EQ(catalogCash.evaluation.mediaCostPerOrder.value(), 450.0f);
    EXPECT_EQ(catalogCash.evaluation.grossSales.value(), 123.0f);
}

TEST(ProfitEvaluation, KeptGrossSalesAreNotReplaced) {
    MailingAnalysis m = solvedWorkedExample();
    m.evaluation.grossSales = 777;
    m.responsePct = 2;
    keepComputed(m, [&] { return evaluatedAtResponse(m, m, {.grossSales = GrossSales::Kept}); });
    EXPECT_EQ(m.evaluation.grossSales.value(), 777.0f);
}

TEST(ProfitEvaluation, LossGivesAPositiveReturnOnInvestment) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = 1;
    keepComputed(m, [&] { return evaluatedAtResponse(m, m, {}); });
    ASSERT_LT(m.evaluation.netProfit.value(), 0.0f);
    EXPECT_EQ(m.evaluation.profitMagnitude.value(), -m.evaluation.netProfit.value());
    EXPECT_GT(m.evaluation.lossPerPiece.value(), 0.0f);
    EXPECT_GT(m.evaluation.lossPerPaidOrder.value(), 0.0f);
    EXPECT_NEAR(m.evaluation.roiPct.value(),
                -m.evaluation.netProfit.value() / m.evaluation.totalCosts.value() * 100, 1e-4);
    EXPECT_GT(m.evaluation.roiPct.value(), 0.0f);
}

TEST(ProfitEvaluation, TinyReturnOnInvestmentIsShownAsNone) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = Ext(m.breakeven.responsePct) + 0.0001f;
    keepComputed(m, [&] { return evaluatedAtResponse(m, m, {}); });
    ASSERT_GT(m.evaluation.netProfit.value(), 0.0f);
    ASSERT_LT(m.evaluation.netProfit.value() / m.evaluation.totalCosts.value() * 100, 0.01f);
    EXPECT_EQ(m.evaluation.roiPct.value(), 0.0f);
    EXPECT_EQ(m.evaluation.profitMagnitude.value(), m.evaluation.netProfit.value());
}

// What an evaluation does not reach keeps the value it started from: gross sales where
// they are kept, and the figures after a failure part way.
TEST(EvaluateFrom, FiguresTheEvaluationDoesNotReachKeepTheirStart) {
    Evaluation start;
    start.grossSales = 777;
    start.paidResponsePct = 7;

    const Evaluation kept = evaluateFrom(testing::workedExampleAsOffer(), 2,
                                         OrderFloor::BeforeReturns, GrossSales::Kept, start);
    EXPECT_EQ(kept.grossSales.value(), 777.0f);
    EXPECT_NEAR(kept.netProfit.value(), 212.6, 1e-3);

    // Every order unpaid or returned: the profit per paid order divides by none.
    const Evaluation reached =
        testing::reachedBeforeFailure<Evaluation>(CalculationFailure::Kind::DivisionByZero, [&] {
            evaluateFrom(testing::workedExampleAsOffer(60, 40), 2, OrderFloor::BeforeReturns,
                         GrossSales::Computed, start);
        });
    EXPECT_EQ(reached.paidOrders.value(), 0.0f);
    EXPECT_EQ(reached.netProfit.value(), -reached.totalCosts.value());
    EXPECT_EQ(reached.profitPerPiece.value(), reached.netProfit.value() / 1000);
    EXPECT_EQ(reached.paidResponsePct.value(), 7.0f);
    EXPECT_EQ(reached.grossSales.value(), 777.0f);
}

TEST(SearchTargetFrom, ReturnsTheResponseOrHowFarTheSearchCame) {
    const EvaluationRun breakeven{.evaluation = {}, .responsePct = 1.3583f};
    const EvaluationRun met = searchTargetFrom(testing::workedExampleAsOffer(), 10, breakeven);
    EXPECT_NEAR(met.responsePct.value(), 1.0656, 5e-5);
    EXPECT_NEAR(met.evaluation.lossPerPaidOrder.value(), 10, 0.005);

    // A target below what any response reaches: the response grows until it overflows.
    const EvaluationRun reached =
        testing::reachedBeforeFailure<EvaluationRun>(CalculationFailure::Kind::Overflow, [&] {
            searchTargetFrom(testing::workedExampleAsOffer(), -100, breakeven);
        });
    EXPECT_GT(reached.responsePct.value(), 1e30f);
    EXPECT_GT(reached.evaluation.initialOrders.value(), 1e30f);
}

} // namespace
} // namespace responda
