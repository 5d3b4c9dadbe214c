/*
 * Checks the breakeven solve, the evaluation at a given response and the search for a target cost
 * per customer, against hand-worked figures and a closed formula. The three computations work on
 * one shared MailingAnalysis: applyOffer fills in the inputs, solveBreakeven adds the derived
 * costs and the breakeven, and a test then sets responsePct before it evaluates or searches. Order
 * therefore matters, and tests of the later steps start from an offer already solved. Further
 * tests pin down the limits: flags, caps, lower bounds and the kind of failure raised.
 */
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

// The member pointer lets one table name both the figure to read and its expected value. A
// tolerance of 0 demands exact equality.
struct FigureCase {
    std::string name;
    Figure MailingAnalysis::*figure;
    double expected;
    double tolerance;
};

void expectFigures(const MailingAnalysis& m, const std::vector<FigureCase>& cases) {
    for (const FigureCase& c : cases) {
        EXPECT_NEAR((m.*c.figure).value(), c.expected, c.tolerance) << c.name;
    }
}

MailingAnalysis workedExample() {
    MailingAnalysis m;
    applyOffer(m, workedExampleOffer);
    return m;
}

// The evaluation and search tests begin here, so that the media cost, unpaid order cost and
// breakeven response are already in the analysis.
MailingAnalysis solvedWorkedExample() {
    MailingAnalysis m = workedExample();
    solveBreakeven(m, UnpaidOrderCost::Update);
    return m;
}

// Passes only if the computation throws a CalculationFailure of the expected kind. An exception of
// another type is not caught here and fails the test through GoogleTest.
void expectFailure(CalculationFailure::Kind expected, auto&& computation) {
    try {
        computation();
        ADD_FAILURE() << "no calculation failure";
    } catch (const CalculationFailure& failure) {
        EXPECT_EQ(failure.kind(), expected) << failure.what();
    }
}

// By hand: the media cost is 1000 / 1000 * 450 = 450, an unpaid order costs 12.5 + 5 = 17.5, and
// the margin is 50 - 12.5 = 37.5. With 91 percent paid, an initial order nets 0.91 * 37.5 - 0.04 *
// 3 - 0.05 * 17.5 = 33.13, so breakeven is 450 / 33.13 = 13.5829 orders. The solver iterates in
// passes and accepts a residual profit within 4 dollars, hence the wide tolerance on solverProfit.
TEST(BreakevenSolver, WorkedExample) {
    const MailingAnalysis m = solvedWorkedExample();
    expectFigures(
        m, {
               {"mediaCost", &MailingAnalysis::mediaCost, 450, 0},
               {"unpaidOrderCost", &MailingAnalysis::unpaidOrderCost, 17.5, 0},
               {"marginPerOrder", &MailingAnalysis::marginPerOrder, 37.5, 0},
               {"paidRatePct", &MailingAnalysis::paidRatePct, 91, 0},
               {"breakevenOrders", &MailingAnalysis::breakevenOrders, 13.5829, 5e-5},
               {"breakevenResponsePct", &MailingAnalysis::breakevenResponsePct, 1.3583, 5e-5},
               {"breakevenPaidOrders", &MailingAnalysis::breakevenPaidOrders, 12.3604, 5e-5},
               {"breakevenPaidRevenue", &MailingAnalysis::breakevenPaidRevenue, 618.02, 5e-3},
               {"solverProfit", &MailingAnalysis::solverProfit, 0, 4},
               {"cardSalesShare", &MailingAnalysis::cardSalesShare, 0, 0},
               {"solverPass", &MailingAnalysis::solverPass, 30, 0},
               {"refinePass", &MailingAnalysis::refinePass, 150, 0},
           });
    EXPECT_EQ(m.noBreakevenFlag.value(), 0.0f);
    EXPECT_EQ(m.priceBelowFulfillment.value(), 0.0f);
}

TEST(ProfitEvaluation, WorkedExampleAtTwoPercent) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = 2;
    evaluateAtResponse(m, {});
    expectFigures(
        m, {
               {"initialOrders", &MailingAnalysis::initialOrders, 20, 1e-5},
               {"unpaidOrders", &MailingAnalysis::unpaidOrders, 1, 1e-5},
               {"returnedOrders", &MailingAnalysis::returnedOrders, 0.8, 1e-5},
               {"paidOrders", &MailingAnalysis::paidOrders, 18.2, 1e-5},
               {"paidRevenue", &MailingAnalysis::paidRevenue, 910, 1e-3},
               {"fulfillmentTotal", &MailingAnalysis::fulfillmentTotal, 227.5, 1e-3},
               {"unpaidTotalCost", &MailingAnalysis::unpaidTotalCost, 17.5, 1e-4},
               {"returnTotalCost", &MailingAnalysis::returnTotalCost, 2.4, 1e-4},
               {"cardPremiumTotal", &MailingAnalysis::cardPremiumTotal, 0, 0},
               {"totalCosts", &MailingAnalysis::totalCosts, 697.4, 1e-3},
               {"netProfit", &MailingAnalysis::netProfit, 212.6, 1e-3},
               {"profitMagnitude", &MailingAnalysis::profitMagnitude, 212.6, 1e-3},
               {"profitPerPiece", &MailingAnalysis::profitPerPiece, 0.2126, 1e-6},
               {"lossPerPiece", &MailingAnalysis::lossPerPiece, -0.2126, 1e-6},
               {"profitPerPaidOrder", &MailingAnalysis::profitPerPaidOrder, 11.68, 5e-3},
               {"lossPerPaidOrder", &MailingAnalysis::lossPerPaidOrder, -11.68, 5e-3},
               {"paidResponsePct", &MailingAnalysis::paidResponsePct, 1.82, 1e-5},
               {"mediaCostPerOrder", &MailingAnalysis::mediaCostPerOrder, 22.5, 1e-4},
               {"mediaCostPerPaidOrder", &MailingAnalysis::mediaCostPerPaidOrder, 24.73, 5e-3},
               {"roiPct", &MailingAnalysis::roiPct, 30.485, 5e-4},
               {"grossSales", &MailingAnalysis::grossSales, 1000, 1e-3},
           });
}

TEST(TargetSearch, WorkedExampleFindsTheResponseForTenDollarsPerCustomer) {
    MailingAnalysis m = solvedWorkedExample();
    m.targetCostPerCustomer = 10;
    // The search starts from the response already in the analysis. At breakeven the loss per
    // customer is about zero, so a cost of 10 dollars lies at a lower response.
    m.responsePct = m.breakevenResponsePct;
    searchTargetResponse(m);
    EXPECT_NEAR(m.responsePct.value(), 1.0656, 5e-5);
    // The search may stop within half a cent of the target. At 1.0656 percent, 10.656 orders lose
    // 450 - 10.656 * 33.13 = 97 dollars, spread over 9.697 paid orders.
    EXPECT_GT(m.lossPerPaidOrder.value(), 9.995f);
    EXPECT_LT(m.lossPerPaidOrder.value(), 10.005f);
}

TEST(TargetSearch, NeverRaisesTheOrdersToOne) {
    // A thousand dollars per customer takes less than one initial order.
    MailingAnalysis m = solvedWorkedExample();
    // The loss per paid order is (450 - 33.13 x) / (0.91 x), which reaches 1000 at x = 0.477
    // orders. Raising the count to 1, as evaluateAtResponse does for small responses, would make
    // this target unreachable.
    m.targetCostPerCustomer = 1000;
    m.responsePct = m.breakevenResponsePct;
    searchTargetResponse(m);
    EXPECT_LT(m.initialOrders.value(), 1.0f);
    EXPECT_NEAR(m.lossPerPaidOrder.value(), 1000.0f, 0.005f);
}

// Profit is linear in the orders, so breakeven is the media cost over what one initial
// order nets.
long double closedFormBreakeven(const Offer& o) {
    // Works in long double, apart from the single-precision figures under test. The card premium
    // comes off the price of paid orders only, while a returned order costs its return cost and an
    // unpaid one its fulfillment plus collection.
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
        // The tolerance is relative because the breakevens run from about 1.6 orders to about
        // 22,700; a fixed one would be too loose for the small offers or too strict for the large.
        EXPECT_NEAR(m.breakevenOrders.value(), expected, expected * 2e-6) << offer;
        EXPECT_NEAR(m.breakevenResponsePct.value(), expected / o.quantity * 100,
                    expected / o.quantity * 100 * 2e-6)
            << offer;
        EXPECT_GT(m.solverProfit.value(), -4.0f) << offer;
        EXPECT_LT(m.solverProfit.value(), 4.0f) << offer;
        EXPECT_EQ(m.noBreakevenFlag.value(), 0.0f) << offer;
    }
}

// The Set marks tell a share nobody has entered from one entered as 0. The defaults must be taken
// before the solve, which reads the shares: 0.55 * 0.04 takes 2.2 percent off the price and moves
// breakeven from 13.58 to about 14.01 orders.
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
    EXPECT_NEAR(unset.breakevenOrders.value(), withCardPremium, 1e-4);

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
    EXPECT_NEAR(m.breakevenOrders.value(), 450.0 / (0.91 * 37.5 - 0.04 * 3 - 0.05 * 30), 1e-4);
}

TEST(BreakevenSolver, PriceNotAboveFulfillmentStopsAtOnce) {
    MailingAnalysis m = workedExample();
    // Equal to the price of 50, so this also fixes that equality counts as not above. It has to be
    // set before the defaults are taken, because the card share is expected to stay untouched too.
    m.fulfillmentCost = 50;
    // Marker values: finding 7 and 0.7 again after the call shows that the early exit leaves
    // earlier results alone.
    m.breakevenOrders = 7;
    m.breakevenResponsePct = 0.7f;
    m.cardSalesPctSet = 0;
    DefaultValues defaults;
    defaults.creditCardSalesPct = 0.55f;
    takeDefaultCardShares(m, defaults);
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.priceBelowFulfillment.value(), 1.0f);
    EXPECT_EQ(m.breakevenOrders.value(), 7.0f);
    EXPECT_EQ(m.breakevenResponsePct.value(), 0.7f);
    EXPECT_EQ(m.unpaidFraction.value(), 0.0f);
    EXPECT_EQ(m.cardSalesShare.value(), 0.0f);
}

// What a paid order leaves in the three cases is 50 - 50 - 12.5 = -12.5, then 37.5 - 37.5 = 0,
// then 37.5 - 37 = 0.5. In the last, 0.91 * 0.5 = 0.455 does not cover the 0.995 for unpaids and
// returns.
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
        // Cleared so that a 0 afterwards shows the refining stage was not entered, while
        // solverPass at 30 shows the first stage ran to its end.
        m.refinePass = 0;
        solveBreakeven(m, UnpaidOrderCost::Update);
        EXPECT_EQ(m.noBreakevenFlag.value(), 1.0f);
        EXPECT_EQ(m.solverPass.value(), 30.0f);
        EXPECT_EQ(m.refinePass.value(), 0.0f);
    }
    // The premium alone leaves a breakeven.
    MailingAnalysis m = workedExample();
    // Without unpaids and returns the half dollar stays positive, so breakeven exists at 450 / 0.5
    // = 900 orders.
    applyOffer(m, {1000, 450, 50, 12.5f, 5, 3, 0, 0, 1, 0.74f});
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.noBreakevenFlag.value(), 0.0f);
    // Half a dollar of margin an order: single-precision rounding shows, within 0.5 percent.
    EXPECT_NEAR(m.breakevenOrders.value(), 450.0 / (37.5 - 50 * 0.74), 4.5);
}

// Only 5 percent of the orders are paid, so each initial order nets 0.05 * 37.5 - 0.45 * 3 - 0.5 *
// 17.5 = -8.225 dollars, and more orders only deepen the loss.
TEST(BreakevenSolver, HeavyReturnsAndUnpaidsMakeBreakevenImpossible) {
    MailingAnalysis m = workedExample();
    m.quantityMailed = 100;
    m.unpaidRatePct = 50;
    m.returnRatePct = 45;
    m.refinePass = 0;
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.noBreakevenFlag.value(), 1.0f);
    EXPECT_EQ(m.solverPass.value(), 30.0f);
    EXPECT_EQ(m.refinePass.value(), 0.0f);
    // The estimate ran away during the 30 passes; the response is capped.
    EXPECT_EQ(m.breakevenResponsePct.value(), 1800.0f);
    // The cap applies to the percentage alone; the order count keeps its runaway value above 18
    // orders a piece.
    EXPECT_GT(m.breakevenOrders.value(), 18.0f * 100.0f);
}

TEST(BreakevenSolver, CompletedSolveClearsTheImpossibleFlag) {
    MailingAnalysis m = workedExample();
    // A flag left over from an earlier impossible offer must not survive a solve that succeeds.
    m.noBreakevenFlag = 1;
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.noBreakevenFlag.value(), 0.0f);
}

// Breakeven exists here, at about 1000000 / 33.13 = 30,184 orders, or 3018 percent of 1000 pieces.
// So the flag stays 0 and only the response is cut to 1800, unlike the impossible offers, which
// reach the same cap with the flag set.
TEST(BreakevenSolver, CapsAFarBreakevenAt1800Percent) {
    MailingAnalysis m = workedExample();
    m.costPerThousand = 1000000; // media cost a million for 1000 pieces
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.noBreakevenFlag.value(), 0.0f);
    EXPECT_GT(m.breakevenOrders.value(), 18.0f * 1000.0f);
    EXPECT_EQ(m.breakevenResponsePct.value(), 1800.0f);
}

TEST(BreakevenSolver, NoMediaCostBreaksEvenAtNothing) {
    // Even where each order loses money: no orders, nothing lost.
    MailingAnalysis eaten = workedExample();
    eaten.costPerThousand = 0;
    // A premium of the whole price leaves -12.5 dollars on each paid order. With a media cost
    // above zero this offer counts as impossible.
    eaten.cardSalesShare = 1;
    eaten.cardPremiumShare = 1;
    solveBreakeven(eaten, UnpaidOrderCost::Update);
    EXPECT_EQ(eaten.noBreakevenFlag.value(), 0.0f);
    EXPECT_EQ(eaten.breakevenOrders.value(), 0.0f);

    MailingAnalysis m = workedExample();
    m.costPerThousand = 0;
    solveBreakeven(m, UnpaidOrderCost::Update);
    EXPECT_EQ(m.breakevenOrders.value(), 0.0f);
    EXPECT_EQ(m.breakevenResponsePct.value(), 0.0f);

    m.responsePct = m.breakevenResponsePct;
    evaluateAtResponse(m, {});
    // At zero response the order count is raised to 1. Returns follow the raised count, giving
    // 0.04, but unpaid orders follow the original zero.
    EXPECT_EQ(m.initialOrders.value(), 1.0f);
    EXPECT_EQ(m.unpaidOrders.value(), 0.0f);
    EXPECT_FLOAT_EQ(m.returnedOrders.value(), 0.04f);
}

TEST(ProfitEvaluation, LowerBoundOnTheOrdersDependsOnTheAnalysis) {
    // Half an order at 0.05 percent of 1000 pieces.
    MailingAnalysis quickCheck = solvedWorkedExample();
    quickCheck.responsePct = 0.05f;
    // Copied before either evaluation, so both kinds of offer start from identical figures.
    MailingAnalysis catalogCash = quickCheck;
    catalogCash.grossSales = 123;
    evaluateAtResponse(quickCheck, {});
    evaluateAtResponse(catalogCash, {OfferKind::CatalogCash, GrossSales::Kept});

    // Only the unpaid orders come from the half order.
    EXPECT_EQ(quickCheck.initialOrders.value(), 1.0f);
    // The quick check takes unpaids from the half order, 0.5 * 0.05 = 0.025, but returns from the
    // raised one, 1 * 0.04. Paid orders are what remains of the raised count: 1 - 0.025 - 0.04 =
    // 0.935.
    EXPECT_FLOAT_EQ(quickCheck.unpaidOrders.value(), 0.025f);
    EXPECT_FLOAT_EQ(quickCheck.returnedOrders.value(), 0.04f);
    EXPECT_FLOAT_EQ(quickCheck.paidOrders.value(), 0.935f);
    EXPECT_FLOAT_EQ(quickCheck.grossSales.value(), 50.0f);

    // Catalog Cash splits the half order and raises the count afterwards.
    EXPECT_EQ(catalogCash.initialOrders.value(), 1.0f);
    EXPECT_FLOAT_EQ(catalogCash.unpaidOrders.value(), 0.025f);
    EXPECT_FLOAT_EQ(catalogCash.returnedOrders.value(), 0.02f);
    // All shares come from the half order: 0.5 - 0.025 - 0.02 = 0.455. The media cost per order is
    // still divided by the raised count, 450 / 1, and the 123 stays because gross sales are kept.
    EXPECT_FLOAT_EQ(catalogCash.paidOrders.value(), 0.455f);
    EXPECT_FLOAT_EQ(catalogCash.mediaCostPerOrder.value(), 450.0f);
    EXPECT_EQ(catalogCash.grossSales.value(), 123.0f);
}

TEST(ProfitEvaluation, KeptGrossSalesAreNotReplaced) {
    MailingAnalysis m = solvedWorkedExample();
    // Two percent would otherwise replace this with 20 * 50 = 1000.
    m.grossSales = 777;
    m.responsePct = 2;
    evaluateAtResponse(m, {.grossSales = GrossSales::Kept});
    EXPECT_EQ(m.grossSales.value(), 777.0f);
}

// Ten orders net 331.3 against a media cost of 450, a loss of 118.7 on costs of 573.7. The return
// on investment is reported as a positive 20.69 percent, so its sign does not tell a loss from a
// profit; netProfit does.
TEST(ProfitEvaluation, LossGivesAPositiveReturnOnInvestment) {
    MailingAnalysis m = solvedWorkedExample();
    m.responsePct = 1;
    evaluateAtResponse(m, {});
    ASSERT_LT(m.netProfit.value(), 0.0f);
    EXPECT_EQ(m.profitMagnitude.value(), -m.netProfit.value());
    EXPECT_GT(m.lossPerPiece.value(), 0.0f);
    EXPECT_GT(m.lossPerPaidOrder.value(), 0.0f);
    EXPECT_NEAR(m.roiPct.value(), -m.netProfit.value() / m.totalCosts.value() * 100, 1e-4);
    EXPECT_GT(m.roiPct.value(), 0.0f);
}

TEST(ProfitEvaluation, TinyReturnOnInvestmentIsShownAsNone) {
    MailingAnalysis m = solvedWorkedExample();
    // A ten-thousandth of a percentage point on 1000 pieces is 0.001 orders, worth about 3 cents.
    // Over costs near 618 dollars that is roughly 0.005 percent, below the 0.01 under which the
    // figure becomes 0; the profit itself is still reported.
    m.responsePct = Ext(m.breakevenResponsePct) + 0.0001f;
    evaluateAtResponse(m, {});
    ASSERT_GT(m.netProfit.value(), 0.0f);
    ASSERT_LT(m.netProfit.value() / m.totalCosts.value() * 100, 0.01f);
    EXPECT_EQ(m.roiPct.value(), 0.0f);
    EXPECT_EQ(m.profitMagnitude.value(), m.netProfit.value());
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
        // The matching response would be about 0.0005 orders in 1000 pieces. The search must end
        // with a failure instead of looping for ever.
        m.targetCostPerCustomer = 1000000;
        m.responsePct = m.breakevenResponsePct;
        searchTargetResponse(m);
    });
    // A target below what any response reaches: the response grows without bound.
    expectFailure(CalculationFailure::Kind::Overflow, [] {
        MailingAnalysis m = solvedWorkedExample();
        // A negative target asks for a profit per customer. That profit approaches 33.13 / 0.91 =
        // 36.41 dollars as orders grow, so 100 stays out of reach.
        m.targetCostPerCustomer = -100;
        m.responsePct = m.breakevenResponsePct;
        searchTargetResponse(m);
    });
    // A media cost of 100 billion: the rounding of the revenue never lets the
    // residual profit below 4 dollars, and the correction is too small to move the
    // estimate: no pass can make progress, so the solve gives up.
    expectFailure(CalculationFailure::Kind::NoConvergence, [] {
        MailingAnalysis m;
        // Breakeven revenue is around 112 billion dollars, where neighbouring single-precision
        // values lie 8192 apart, so a 4 dollar residual cannot be resolved.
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
