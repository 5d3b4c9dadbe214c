#include "engine/computation.hpp"
#include "engine/relations.hpp"
#include "engine/test_offer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace responda {
namespace {

using testing::applyOffer;
using testing::Offer;
using testing::workedExampleOffer;

struct FigureCase {
    std::string name;
    Figure figure;
    double expected;
    double tolerance;
};

void expectFigures(const std::vector<FigureCase>& cases) {
    for (const FigureCase& c : cases) {
        EXPECT_NEAR(c.figure.value(), c.expected, c.tolerance) << c.name;
    }
}

MailingAnalysis workedExample() {
    MailingAnalysis m;
    applyOffer(m, workedExampleOffer);
    return m;
}

MailingAnalysis solvedWorkedExample() {
    MailingAnalysis m = workedExample();
    solveBreakeven(m, UnpaidOrderCost::Update);
    return m;
}

void expectFailure(CalculationFailure::Kind expected, auto&& computation) {
    try {
        computation();
        ADD_FAILURE() << "no calculation failure";
    } catch (const CalculationFailure& failure) {
        EXPECT_EQ(failure.kind(), expected) << failure.what();
    }
}

TEST(BreakevenSolver, WorkedExample) {
    const MailingAnalysis m = solvedWorkedExample();
    expectFigures({
        {"mediaCost", m.mediaCost, 450, 0},
        {"unpaidOrderCost", m.unpaidOrderCost, 17.5, 0},
        {"marginPerOrder", m.marginPerOrder, 37.5, 0},
        {"paidRatePct", m.paidRatePct, 91, 0},
        {"breakevenOrders", m.breakeven.orders, 13.5829, 5e-5},
        {"breakevenResponsePct", m.breakeven.responsePct, 1.3583, 5e-5},
        {"breakevenPaidOrders", m.breakeven.paidOrders, 12.3604, 5e-5},
        {"breakevenPaidRevenue", m.breakeven.paidRevenue, 618.02, 5e-3},
        {"solverProfit", m.breakeven.profit, 0, 4},
        {"cardSalesShare", m.cardSalesShare, 0, 0},
        {"solverPass", m.breakeven.firstPass, 30, 0},
        {"refinePass", m.breakeven.refinePass, 150, 0},
    });
    EXPECT_FALSE(m.breakeven.impossible);
    EXPECT_EQ(m.priceBelowFulfillment.value(), 0.0f);
}

TEST(ProfitEvaluation, WorkedExampleAtTwoPercent) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = 2;
    evaluateAtResponse(m, {});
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
    searchTargetResponse(m);
    EXPECT_NEAR(m.responsePct.value(), 1.0656, 5e-5);
    EXPECT_GT(m.evaluation.lossPerPaidOrder.value(), 9.995f);
    EXPECT_LT(m.evaluation.lossPerPaidOrder.value(), 10.005f);
}

TEST(TargetSearch, NeverRaisesTheOrdersToOne) {
    // A thousand dollars per customer takes less than one initial order.
    MailingAnalysis m = solvedWorkedExample();
    m.targetCostPerCustomer = 1000;
    m.responsePct = m.breakeven.responsePct;
    searchTargetResponse(m);
    EXPECT_LT(m.evaluation.initialOrders.value(), 1.0f);
    EXPECT_NEAR(m.evaluation.lossPerPaidOrder.value(), 1000.0f, 0.005f);
}

// Profit is linear in the orders, so breakeven is the media cost over what one initial
// order nets.
long double closedFormBreakeven(const Offer& o) {
    const long double u = o.unpaidPct / 100.0L;
    const long double r = o.returnPct / 100.0L;
    const long double unpaidCost = static_cast<long double>(o.fulfillment) + o.collection;
    const long double perOrder =
        (1 - u - r) * (o.price * (1 - static_cast<long double>(o.cardShare) * o.cardPremium) -
                       o.fulfillment) -
        r * o.returnCost - u * unpaidCost;
    const long double mediaCost = o.quantity / 1000.0L * o.costPerThousand;
    return mediaCost / perOrder;
}

TEST(BreakevenSolver, AgreesWithMediaCostOverTheNetOfOneOrder) {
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
        MailingAnalysis m;
        applyOffer(m, o);
        solveBreakeven(m, UnpaidOrderCost::Update);
        const double expected = static_cast<double>(closedFormBreakeven(o));
        const std::string offer =
            "price " + std::to_string(o.price) + " quantity " + std::to_string(o.quantity);
        EXPECT_NEAR(m.breakeven.orders.value(), expected, expected * 2e-6) << offer;
        EXPECT_NEAR(m.breakeven.responsePct.value(), expected / o.quantity * 100,
                    expected / o.quantity * 100 * 2e-6)
            << offer;
        EXPECT_GT(m.breakeven.profit.value(), -4.0f) << offer;
        EXPECT_LT(m.breakeven.profit.value(), 4.0f) << offer;
        EXPECT_FALSE(m.breakeven.impossible) << offer;
    }
}

TEST(BreakevenSolver, TakesTheDefaultCardFiguresUntilTheUserSetsThem) {
    DefaultValues defaults;
    defaults.creditCardSalesPct = 0.55f;
    defaults.creditCardPremiumPct = 0.04f;

    MailingAnalysis unset = workedExample();
    unset.cardSalesPctSet = 0;
    unset.cardPremiumPctSet = 0;
    takeDefaultCardShares(unset, defaults);
    solveBreakeven(unset, UnpaidOrderCost::Update);
    EXPECT_EQ(unset.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(unset.cardPremiumShare.value(), 0.04f);
    const double withCardPremium =
        static_cast<double>(closedFormBreakeven({1000, 450, 50, 12.5f, 5, 3, 5, 4, 0.55f, 0.04f}));
    EXPECT_NEAR(unset.breakeven.orders.value(), withCardPremium, 1e-4);

    // A share the user set to 0 stays 0.
    MailingAnalysis set = workedExample();
    takeDefaultCardShares(set, defaults);
    solveBreakeven(set, UnpaidOrderCost::Update);
    EXPECT_EQ(set.cardSalesShare.value(), 0.0f);
    EXPECT_EQ(set.cardPremiumShare.value(), 0.0f);
}

TEST(BreakevenSolver, KeepsTheUnpaidOrderCostOfOptionEight) {
    MailingAnalysis m = workedExample();
    m.unpaidOrderCost = 30;
    solveBreakeven(m, UnpaidOrderCost::Keep);
    EXPECT_EQ(m.unpaidOrderCost.value(), 30.0f);
    EXPECT_NEAR(m.breakeven.orders.value(), 450.0 / (0.91 * 37.5 - 0.04 * 3 - 0.05 * 30), 1e-4);
}

TEST(BreakevenSolver, PriceNotAboveFulfillmentStopsAtOnce) {
    MailingAnalysis m = workedExample();
    m.fulfillmentCost = 50;
    m.breakeven.orders = 7;
    m.breakeven.responsePct = 0.7f;
    m.cardSalesPctSet = 0;
    DefaultValues defaults;
    defaults.creditCardSalesPct = 0.55f;
    takeDefaultCardShares(m, defaults);
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.priceBelowFulfillment.value(), 1.0f);
    EXPECT_EQ(m.breakeven.orders.value(), 7.0f);
    EXPECT_EQ(m.breakeven.responsePct.value(), 0.7f);
    EXPECT_EQ(m.breakeven.unpaidFraction.value(), 0.0f);
    EXPECT_EQ(m.cardSalesShare.value(), 0.0f);
}

TEST(BreakevenSolver, ACardPremiumCountsInAnImpossibleBreakeven) {
    // The worked example's unpaids and returns cost 0.995 of each initial order's 34.125
    // of paid margin; a card premium of 74 percent of the price alone leaves some margin,
    // with them none.
    const struct {
        const char* name;
        Offer offer;
    } cases[] = {
        {"a card premium of the whole price", {1000, 450, 50, 12.5f, 5, 3, 5, 4, 1, 1}},
        {"a card premium exactly the margin", {1000, 450, 50, 12.5f, 5, 3, 0, 0, 1, 0.75f}},
        {"a card premium with returns and unpaids", {1000, 450, 50, 12.5f, 5, 3, 5, 4, 1, 0.74f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailingAnalysis m = workedExample();
        applyOffer(m, c.offer);
        m.breakeven.refinePass = 0;
        solveBreakeven(m, UnpaidOrderCost::Update);
        EXPECT_TRUE(m.breakeven.impossible);
        EXPECT_EQ(m.breakeven.firstPass.value(), 30.0f);
        EXPECT_EQ(m.breakeven.refinePass.value(), 0.0f);
    }
    // The premium alone leaves a breakeven.
    MailingAnalysis m = workedExample();
    applyOffer(m, {1000, 450, 50, 12.5f, 5, 3, 0, 0, 1, 0.74f});
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_FALSE(m.breakeven.impossible);
    // Half a dollar of margin an order: single-precision rounding shows, within 0.5 percent.
    EXPECT_NEAR(m.breakeven.orders.value(), 450.0 / (37.5 - 50 * 0.74), 4.5);
}

TEST(BreakevenSolver, HeavyReturnsAndUnpaidsMakeBreakevenImpossible) {
    MailingAnalysis m = workedExample();
    m.quantityMailed = 100;
    m.unpaidRatePct = 50;
    m.returnRatePct = 45;
    m.breakeven.refinePass = 0;
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_TRUE(m.breakeven.impossible);
    EXPECT_EQ(m.breakeven.firstPass.value(), 30.0f);
    EXPECT_EQ(m.breakeven.refinePass.value(), 0.0f);
    // The estimate ran away during the 30 passes; the response is capped.
    EXPECT_EQ(m.breakeven.responsePct.value(), 1800.0f);
    EXPECT_GT(m.breakeven.orders.value(), 18.0f * 100.0f);
}

TEST(BreakevenSolver, CompletedSolveClearsTheImpossibleFlag) {
    MailingAnalysis m = workedExample();
    m.breakeven.impossible = true;
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_FALSE(m.breakeven.impossible);
}

TEST(BreakevenSolver, CapsAFarBreakevenAt1800Percent) {
    MailingAnalysis m = workedExample();
    m.costPerThousand = 1000000; // media cost a million for 1000 pieces
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_FALSE(m.breakeven.impossible);
    EXPECT_GT(m.breakeven.orders.value(), 18.0f * 1000.0f);
    EXPECT_EQ(m.breakeven.responsePct.value(), 1800.0f);
}

TEST(BreakevenSolver, NoMediaCostBreaksEvenAtNothing) {
    // Even where each order loses money: no orders, nothing lost.
    MailingAnalysis eaten = workedExample();
    eaten.costPerThousand = 0;
    eaten.cardSalesShare = 1;
    eaten.cardPremiumShare = 1;
    solveBreakeven(eaten, UnpaidOrderCost::Update);
    EXPECT_FALSE(eaten.breakeven.impossible);
    EXPECT_EQ(eaten.breakeven.orders.value(), 0.0f);

    MailingAnalysis m = workedExample();
    m.costPerThousand = 0;
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.breakeven.orders.value(), 0.0f);
    EXPECT_EQ(m.breakeven.responsePct.value(), 0.0f);

    m.responsePct = m.breakeven.responsePct;
    evaluateAtResponse(m, {});
    EXPECT_EQ(m.evaluation.initialOrders.value(), 1.0f);
    EXPECT_EQ(m.evaluation.unpaidOrders.value(), 0.0f);
    EXPECT_FLOAT_EQ(m.evaluation.returnedOrders.value(), 0.04f);
}

TEST(ProfitEvaluation, LowerBoundOnTheOrdersDependsOnTheAnalysis) {
    // Half an order at 0.05 percent of 1000 pieces.
    MailingAnalysis quickCheck = solvedWorkedExample();
    quickCheck.responsePct = 0.05f;
    MailingAnalysis catalogCash = quickCheck;
    catalogCash.evaluation.grossSales = 123;
    evaluateAtResponse(quickCheck, {});
    evaluateAtResponse(catalogCash, {OfferKind::CatalogCash, GrossSales::Kept});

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
    evaluateAtResponse(m, {.grossSales = GrossSales::Kept});
    EXPECT_EQ(m.evaluation.grossSales.value(), 777.0f);
}

TEST(ProfitEvaluation, LossGivesAPositiveReturnOnInvestment) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = 1;
    evaluateAtResponse(m, {});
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
    evaluateAtResponse(m, {});
    ASSERT_GT(m.evaluation.netProfit.value(), 0.0f);
    ASSERT_LT(m.evaluation.netProfit.value() / m.evaluation.totalCosts.value() * 100, 0.01f);
    EXPECT_EQ(m.evaluation.roiPct.value(), 0.0f);
    EXPECT_EQ(m.evaluation.profitMagnitude.value(), m.evaluation.netProfit.value());
}

TEST(ComputationFailures, RaiseTheirKind) {
    // Every order unpaid or returned leaves no paid order to divide by.
    expectFailure(CalculationFailure::Kind::DivisionByZero, [] {
        MailingAnalysis m = solvedWorkedExample();
        m.unpaidRatePct = 60;
        m.returnRatePct = 40;
        m.responsePct = 2;
        evaluateAtResponse(m, {});
    });
    expectFailure(CalculationFailure::Kind::DivisionByZero, [] {
        MailingAnalysis m = workedExample();
        m.quantityMailed = 0;
        solveBreakeven(m, UnpaidOrderCost::Update);
    });
    // An unreachable target: the search circles without ever meeting it.
    expectFailure(CalculationFailure::Kind::NoConvergence, [] {
        MailingAnalysis m = solvedWorkedExample();
        m.targetCostPerCustomer = 1000000;
        m.responsePct = m.breakeven.responsePct;
        searchTargetResponse(m);
    });
    // A target below what any response reaches: the response grows without bound.
    expectFailure(CalculationFailure::Kind::Overflow, [] {
        MailingAnalysis m = solvedWorkedExample();
        m.targetCostPerCustomer = -100;
        m.responsePct = m.breakeven.responsePct;
        searchTargetResponse(m);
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
        solveBreakeven(m, UnpaidOrderCost::Update);
    });
}

} // namespace
} // namespace responda
