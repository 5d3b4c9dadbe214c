/*
 * Checks the profit evaluation of an offer at a given response and the search for the response
 * that meets a target cost per customer. The tests of evaluate and searchTarget set the response
 * and other inputs on a solved Analysis, then read the results written back into it. The tests of
 * evaluateFrom and searchTargetFrom pass an offer and a starting state instead, and also look at
 * how far the calculation came when it fails. Nearly all the expected numbers follow from one
 * worked example of 1000 pieces at a price of 50.
 */
#include "engine/evaluation.hpp"
#include "engine/worked_example.hpp"
#include "engine/worked_example_offer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace responda {
namespace {

using testing::Analysis;
using testing::expectFigures;
using testing::solvedWorkedExample;

// 2 percent of 1000 pieces is 20 orders; less 1 unpaid and 0.8 returned, 18.2 are paid and bring
// in 18.2 * 50 = 910. The costs are 450 for the mailing plus 227.5, 17.5 and 2.4, together 697.4.
// That leaves 212.6, or 30.485 percent of the costs. The loss figures are the profit figures with
// the sign turned.
TEST(ProfitEvaluation, WorkedExampleAtTwoPercent) {
    Analysis m = solvedWorkedExample();
    m.results.responsePct = 2;
    evaluate(m);
    expectFigures({
        {"initialOrders", m.results.evaluation.initialOrders, 20, 1e-5},
        {"unpaidOrders", m.results.evaluation.unpaidOrders, 1, 1e-5},
        {"returnedOrders", m.results.evaluation.returnedOrders, 0.8, 1e-5},
        {"paidOrders", m.results.evaluation.paidOrders, 18.2, 1e-5},
        {"paidRevenue", m.results.evaluation.paidRevenue, 910, 1e-3},
        {"fulfillmentTotal", m.results.evaluation.fulfillmentTotal, 227.5, 1e-3},
        {"unpaidTotalCost", m.results.evaluation.unpaidTotalCost, 17.5, 1e-4},
        {"returnTotalCost", m.results.evaluation.returnTotalCost, 2.4, 1e-4},
        {"cardPremiumTotal", m.results.evaluation.cardPremiumTotal, 0, 0},
        {"totalCosts", m.results.evaluation.totalCosts, 697.4, 1e-3},
        {"netProfit", m.results.evaluation.netProfit, 212.6, 1e-3},
        {"profitMagnitude", m.results.evaluation.profitMagnitude, 212.6, 1e-3},
        {"profitPerPiece", m.results.evaluation.profitPerPiece, 0.2126, 1e-6},
        {"lossPerPiece", m.results.evaluation.lossPerPiece, -0.2126, 1e-6},
        {"profitPerPaidOrder", m.results.evaluation.profitPerPaidOrder, 11.68, 5e-3},
        {"lossPerPaidOrder", m.results.evaluation.lossPerPaidOrder, -11.68, 5e-3},
        {"paidResponsePct", m.results.evaluation.paidResponsePct, 1.82, 1e-5},
        {"mediaCostPerOrder", m.results.evaluation.mediaCostPerOrder, 22.5, 1e-4},
        {"mediaCostPerPaidOrder", m.results.evaluation.mediaCostPerPaidOrder, 24.73, 5e-3},
        {"roiPct", m.results.evaluation.roiPct, 30.485, 5e-4},
        {"grossSales", m.results.evaluation.grossSales, 1000, 1e-3},
    });
}

TEST(TargetSearch, WorkedExampleFindsTheResponseForTenDollarsPerCustomer) {
    Analysis m = solvedWorkedExample();
    m.entry.targetCostPerCustomer = 10;
    // At breakeven the loss per paid order is about 0, so the response has to fall for the loss to
    // reach 10.
    m.results.responsePct = m.results.breakeven.responsePct;
    searchTarget(m);
    EXPECT_NEAR(m.results.responsePct.value(), 1.0656, 5e-5);
    // The search may stop a little off the target; these bounds allow half a cent either way.
    EXPECT_GT(m.results.evaluation.lossPerPaidOrder.value(), 9.995f);
    EXPECT_LT(m.results.evaluation.lossPerPaidOrder.value(), 10.005f);
}

// The target is met at about 0.48 orders. With the count raised to 1, as evaluate does by default,
// the loss per paid order would stay below 460 and the search could not reach 1000.
TEST(TargetSearch, NeverRaisesTheOrdersToOne) {
    // A thousand dollars per customer takes less than one initial order.
    Analysis m = solvedWorkedExample();
    m.entry.targetCostPerCustomer = 1000;
    m.results.responsePct = m.results.breakeven.responsePct;
    searchTarget(m);
    EXPECT_LT(m.results.evaluation.initialOrders.value(), 1.0f);
    EXPECT_NEAR(m.results.evaluation.lossPerPaidOrder.value(), 1000.0f, 0.005f);
}

TEST(ProfitEvaluation, LowerBoundOnTheOrdersDependsOnTheAnalysis) {
    // Half an order at 0.05 percent of 1000 pieces.
    Analysis quickCheck = solvedWorkedExample();
    quickCheck.results.responsePct = 0.05f;
    // Copied after the response is set, so both analyses start from the same half order.
    Analysis catalogCash = quickCheck;
    catalogCash.results.evaluation.grossSales = 123;
    evaluate(quickCheck);
    evaluate(catalogCash, {OfferKind::CatalogCash, GrossSales::Kept});

    // Only the unpaid orders come from the half order.
    EXPECT_EQ(quickCheck.results.evaluation.initialOrders.value(), 1.0f);
    // 5 percent of 0.5 is 0.025. The count then becomes 1, so returns are 4 percent of 1, and 1 -
    // 0.025 - 0.04 = 0.935 orders are paid.
    EXPECT_FLOAT_EQ(quickCheck.results.evaluation.unpaidOrders.value(), 0.025f);
    EXPECT_FLOAT_EQ(quickCheck.results.evaluation.returnedOrders.value(), 0.04f);
    EXPECT_FLOAT_EQ(quickCheck.results.evaluation.paidOrders.value(), 0.935f);
    EXPECT_FLOAT_EQ(quickCheck.results.evaluation.grossSales.value(), 50.0f);

    // Catalog Cash splits the half order and raises the count afterwards.
    EXPECT_EQ(catalogCash.results.evaluation.initialOrders.value(), 1.0f);
    EXPECT_FLOAT_EQ(catalogCash.results.evaluation.unpaidOrders.value(), 0.025f);
    // Here the returns also come from the half order: 4 percent of 0.5 is 0.02, which leaves 0.5 -
    // 0.025 - 0.02 = 0.455 paid.
    EXPECT_FLOAT_EQ(catalogCash.results.evaluation.returnedOrders.value(), 0.02f);
    EXPECT_FLOAT_EQ(catalogCash.results.evaluation.paidOrders.value(), 0.455f);
    // The cost per order uses the raised count, 450 / 1; the half order would give 900.
    EXPECT_FLOAT_EQ(catalogCash.results.evaluation.mediaCostPerOrder.value(), 450.0f);
    EXPECT_EQ(catalogCash.results.evaluation.grossSales.value(), 123.0f);
}

TEST(ProfitEvaluation, KeptGrossSalesAreNotReplaced) {
    Analysis m = solvedWorkedExample();
    m.results.evaluation.grossSales = 777;
    m.results.responsePct = 2;
    // Computed gross sales would be 20 * 50 = 1000, so 777 can only be the value set beforehand.
    evaluate(m, {.grossSales = GrossSales::Kept});
    EXPECT_EQ(m.results.evaluation.grossSales.value(), 777.0f);
}

TEST(ProfitEvaluation, LossGivesAPositiveReturnOnInvestment) {
    Analysis m = solvedWorkedExample();
    m.results.responsePct = 1;
    evaluate(m);
    // The checks below mean something only for a loss. At 1 percent, 10 orders bring in 455
    // against costs of about 573.7, a loss of about 118.7 and a return of about 20.7 percent.
    ASSERT_LT(m.results.evaluation.netProfit.value(), 0.0f);
    EXPECT_EQ(m.results.evaluation.profitMagnitude.value(),
              -m.results.evaluation.netProfit.value());
    EXPECT_GT(m.results.evaluation.lossPerPiece.value(), 0.0f);
    EXPECT_GT(m.results.evaluation.lossPerPaidOrder.value(), 0.0f);
    EXPECT_NEAR(m.results.evaluation.roiPct.value(),
                -m.results.evaluation.netProfit.value() / m.results.evaluation.totalCosts.value() *
                    100,
                1e-4);
    EXPECT_GT(m.results.evaluation.roiPct.value(), 0.0f);
}

TEST(ProfitEvaluation, TinyReturnOnInvestmentIsShownAsNone) {
    Analysis m = solvedWorkedExample();
    // Just above breakeven: 0.0001 percent more response is 0.001 orders, worth about 3 cents on
    // costs of some 618, or roughly 0.005 percent.
    m.results.responsePct = Ext(m.results.breakeven.responsePct) + 0.0001f;
    evaluate(m);
    ASSERT_GT(m.results.evaluation.netProfit.value(), 0.0f);
    ASSERT_LT(m.results.evaluation.netProfit.value() / m.results.evaluation.totalCosts.value() *
                  100,
              0.01f);
    // Only the percentage drops to 0; the small profit itself is kept.
    EXPECT_EQ(m.results.evaluation.roiPct.value(), 0.0f);
    EXPECT_EQ(m.results.evaluation.profitMagnitude.value(), m.results.evaluation.netProfit.value());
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
            // 60 percent unpaid and 40 percent returned leave no paid order to divide by.
            evaluateFrom(testing::workedExampleAsOffer(60, 40), 2, OrderFloor::BeforeReturns,
                         GrossSales::Computed, start);
        });
    EXPECT_EQ(reached.paidOrders.value(), 0.0f);
    // No revenue came in, so the whole cost is the loss.
    EXPECT_EQ(reached.netProfit.value(), -reached.totalCosts.value());
    EXPECT_EQ(reached.profitPerPiece.value(), reached.netProfit.value() / 1000);
    // The division fails before the paid response and gross sales are set, so both still hold the
    // values from start.
    EXPECT_EQ(reached.paidResponsePct.value(), 7.0f);
    EXPECT_EQ(reached.grossSales.value(), 777.0f);
}

TEST(SearchTargetFrom, ReturnsTheResponseOrHowFarTheSearchCame) {
    // Only the response is given; the evaluation starts empty, and the search has to fill it in.
    const EvaluationRun breakeven{.evaluation = {}, .responsePct = 1.3583f};
    const EvaluationRun met = searchTargetFrom(testing::workedExampleAsOffer(), 10, breakeven);
    EXPECT_NEAR(met.responsePct.value(), 1.0656, 5e-5);
    EXPECT_NEAR(met.evaluation.lossPerPaidOrder.value(), 10, 0.005);

    // A target below what any response reaches: the response grows until it overflows.
    const EvaluationRun reached =
        testing::reachedBeforeFailure<EvaluationRun>(CalculationFailure::Kind::Overflow, [&] {
            // A target of -100 asks for a profit of 100 per paid order. Spreading the mailing cost
            // over more orders brings that profit no higher than about 36.4, so no response is
            // large enough.
            searchTargetFrom(testing::workedExampleAsOffer(), -100, breakeven);
        });
    EXPECT_GT(reached.responsePct.value(), 1e30f);
    EXPECT_GT(reached.evaluation.initialOrders.value(), 1e30f);
}

} // namespace
} // namespace responda
