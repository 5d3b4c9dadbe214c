// The computation worked out a second time, by hand: every formula in long double,
// every stored result rounded to float, in plain code that shares nothing with the
// program. The two must agree to the bit, which a formula slipping into float (or
// double) arithmetic, or a changed order of terms, would break: through the engine's
// entry points and through the working figures the screens compute on.

#include "analysis/entry_script.hpp"
#include "engine/computation.hpp"
#include "engine/offer.hpp"
#include "engine/test_offer.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

using L = long double;

// The one cast to float in the hand calculation. Each call marks a figure that is stored, while
// the arithmetic inside it stays in long double, so moving, adding or dropping a call can change
// the last bit and break the comparisons.
float st(L value) {
    return static_cast<float>(value);
}

// An offer evaluated at a response, in one of the analyses.
struct Case : testing::Offer {
    float response;
    MainMenuChoice menuChoice;
};

// What the solve holds after its last pass. The field tolerancePasses counts the passes of the do
// loop alone, not the 30 before it or the 150 after.
struct SolvedByHand {
    float orders = 0, responsePct = 0, paidOrders = 0, paidRevenue = 0, totalCosts = 0, profit = 0,
          profitPerPiece = 0;
    long tolerancePasses = 0;
};

struct Profit {
    float paidRate, initial, unpaid, returned, unpaidCost, returnCost, paid, revenue, card,
        fulfillment, total, net, perPiece, perPaidOrder, paidResponse, mediaPerPaid, mediaPerOrder,
        lossPerPaid, magnitude, lossPerPiece, roi, gross;
};

float mediaCostOf(const Case& o) {
    return st(L(o.quantity) / 1000 * L(o.costPerThousand));
}

float unpaidOrderCostOf(const Case& o) {
    return st(L(o.fulfillment) + L(o.collection));
}

// Finds the breakeven orders by repeated correction. The first offer starts at 450 / 37.5 = 12
// orders; 0.6 unpaid and 0.48 returned leave 10.92 paid, a revenue of 546 against costs of 598.44.
// The loss of 52.44 over the margin of 37.5 adds 1.3984 orders, and so on until the profit is near
// 0. The pass counts matter, because the final float can depend on how many corrections were made.
SolvedByHand solveByHand(const Case& o) {
    const float media = mediaCostOf(o);
    const float unpaidOrderCost = unpaidOrderCostOf(o);
    const float margin = st(L(o.price) - L(o.fulfillment));
    const float u = st(L(o.unpaidPct) / 100);
    const float r = st(L(o.returnPct) / 100);
    SolvedByHand b;
    float returnCost = 0, unpaidCost = 0;
    // Works out costs and profit at the current b.orders. It also sets the outer returnCost and
    // unpaidCost, which the check after the 30 passes reads; the response and the profit per piece
    // are left to correct.
    auto atEstimate = [&] {
        const float returned = st(L(b.orders) * L(r));
        const float unpaid = st(L(b.orders) * L(u));
        returnCost = st(L(returned) * L(o.returnCost));
        unpaidCost = st(L(unpaid) * L(unpaidOrderCost));
        b.paidOrders = st(L(b.orders) - (L(unpaid) + L(returned)));
        b.paidRevenue = st(L(b.paidOrders) * L(o.price));
        const float card = st(L(b.paidRevenue) * L(o.cardShare) * L(o.cardPremium));
        const float fulfillment = st(L(b.paidOrders) * L(o.fulfillment));
        // The media cost leads this sum, while evaluateByHand starts with fulfillment. Keep the
        // two orders as they are: addition can round differently when terms change places.
        b.totalCosts = st(L(media) + L(returnCost) + L(unpaidCost) + L(fulfillment) + L(card));
        b.profit = st(L(b.paidRevenue) - L(b.totalCosts));
    };
    auto correct = [&] {
        // Dividing by the negative margin turns a loss into more orders and a profit into fewer.
        // The margin leaves out unpaid orders, returns and card premiums, so with any of these a
        // step falls short and many passes may be needed.
        const float step = st(L(b.profit) / -L(margin));
        b.orders = st(L(b.orders) + L(step));
        b.responsePct = st(L(b.orders) / L(o.quantity) * 100);
        atEstimate();
        b.profitPerPiece = st(L(b.profit) / L(o.quantity));
    };
    b.orders = st(L(media) / L(margin));
    atEstimate();
    for (int i = 0; i < 30; ++i) {
        correct();
    }
    // When unpaid and returned orders cost more than the margin the paid ones bring, each added
    // order deepens the loss and the do loop could not reach its tolerance. Such an offer is
    // reported here as a failure before that loop starts.
    if (L(returnCost) + L(unpaidCost) > L(b.paidOrders) * L(margin)) {
        ADD_FAILURE() << "the offers of this test all break even";
        return b;
    }
    do {
        correct();
        ++b.tolerancePasses;
    } while (!(b.profit > -4 && b.profit < 4));
    for (int i = 0; i < 150; ++i) {
        correct();
    }
    // Just the response is capped; orders, revenue and costs keep the values of the uncapped
    // solve.
    if (b.responsePct > 1800) {
        b.responsePct = 1800;
    }
    return b;
}

// Follows one response through to the profit, rounding each stored figure before the next one uses
// it. At 2 percent the first offer gets 20 orders, 1 unpaid and 0.8 returned, so 18.2 paid;
// revenue is 910, costs are 697.4 and the profit is 212.6.
Profit evaluateByHand(const Case& o) {
    const float media = mediaCostOf(o);
    const float unpaidOrderCost = unpaidOrderCostOf(o);
    Profit p{};
    p.paidRate = st(100 - (L(o.unpaidPct) + L(o.returnPct)));
    p.initial = st(L(o.response) / 100 * L(o.quantity));
    p.unpaid = st(L(o.unpaidPct) / 100 * L(p.initial));
    // Raised to one order after the unpaid count but before the returned one. With 987 pieces at
    // 0.07 percent there are 0.6909 orders: unpaid is 6.1 percent of 0.6909, yet returned is 2.9
    // percent of 1, leaving about 0.929 paid.
    if (o.menuChoice != MainMenuChoice::CatalogCash && p.initial < 1) {
        p.initial = 1;
    }
    p.returned = st(L(o.returnPct) / 100 * L(p.initial));
    p.unpaidCost = st(L(p.unpaid) * L(unpaidOrderCost));
    p.returnCost = st(L(p.returned) * L(o.returnCost));
    p.paid = st(L(p.initial) - (L(p.unpaid) + L(p.returned)));
    // Catalog cash is raised later, once the paid orders are known, so the same offer has about
    // 0.629 paid. Of the figures still to come, the media cost per order is the one that changes
    // with this raise.
    if (o.menuChoice == MainMenuChoice::CatalogCash && p.initial < 1) {
        p.initial = 1;
    }
    p.revenue = st(L(p.paid) * L(o.price));
    p.card = st(L(p.revenue) * L(o.cardShare) * L(o.cardPremium));
    p.fulfillment = st(L(p.paid) * L(o.fulfillment));
    p.total = st(L(p.fulfillment) + L(media) + L(p.unpaidCost) + L(p.returnCost) + L(p.card));
    p.net = st(L(p.revenue) - L(p.total));
    p.perPiece = st(L(p.net) / L(o.quantity));
    p.perPaidOrder = st(L(p.net) / L(p.paid));
    p.paidResponse = st(L(p.paid) / L(o.quantity) * 100);
    p.mediaPerPaid = st(L(media) / L(p.paid));
    p.mediaPerOrder = st(L(media) / L(p.initial));
    p.lossPerPaid = -p.perPaidOrder;
    p.magnitude = -p.net;
    p.lossPerPiece = -p.perPiece;
    // The magnitude is still the negated net here, so a loss gives a positive ratio as well. The
    // first offer gives 212.6 / 697.4, about 30.5 percent; results under 0.01 percent become 0.
    p.roi = st((p.net > 0 ? L(p.net) : L(p.magnitude)) / L(p.total) * 100);
    if (p.roi < 0.01f) {
        p.roi = 0;
    }
    if (p.net > 0) {
        p.magnitude = p.net;
    }
    // Uses the initial orders after the raise, so the 0.07 percent mailing counts one whole order
    // at full price. Catalog cash is expected to show 0.
    p.gross = o.menuChoice == MainMenuChoice::CatalogCash ? 0.0f : st(L(o.price) * L(p.initial));
    return p;
}

// Media cost and unpaid order cost are handed over already rounded, by the same helpers the hand
// calculation uses, so both sides start from identical floats.
responda::Offer offerOf(const Case& o) {
    return {.quantityMailed = o.quantity,
            .mediaCost = mediaCostOf(o),
            .sellingPrice = o.price,
            .fulfillmentCost = o.fulfillment,
            .unpaidOrderCost = unpaidOrderCostOf(o),
            .returnOrderCost = o.returnCost,
            .unpaidRatePct = o.unpaidPct,
            .returnRatePct = o.returnPct,
            .cardSalesShare = o.cardShare,
            .cardPremiumShare = o.cardPremium,
            .kind = o.menuChoice == MainMenuChoice::CatalogCash ? OfferKind::CatalogCash
                                                                : OfferKind::Mailing};
}

EvaluationOptions evaluationOf(const Case& o) {
    return o.menuChoice == MainMenuChoice::CatalogCash
               ? EvaluationOptions{OfferKind::CatalogCash, GrossSales::Kept}
               : EvaluationOptions{};
}

using FigureChecks = std::vector<std::pair<const char*, std::pair<Figure, float>>>;

// The evaluation's figures carry the same names in the engine's results and in the
// working figures.
template <typename Figures> FigureChecks evaluationChecks(const Figures& e, const Profit& p) {
    return {
        {"paidRatePct", {e.paidRatePct, p.paidRate}},
        {"initialOrders", {e.initialOrders, p.initial}},
        {"unpaidOrders", {e.unpaidOrders, p.unpaid}},
        {"returnedOrders", {e.returnedOrders, p.returned}},
        {"unpaidTotalCost", {e.unpaidTotalCost, p.unpaidCost}},
        {"returnTotalCost", {e.returnTotalCost, p.returnCost}},
        {"paidOrders", {e.paidOrders, p.paid}},
        {"paidRevenue", {e.paidRevenue, p.revenue}},
        {"cardPremiumTotal", {e.cardPremiumTotal, p.card}},
        {"fulfillmentTotal", {e.fulfillmentTotal, p.fulfillment}},
        {"totalCosts", {e.totalCosts, p.total}},
        {"netProfit", {e.netProfit, p.net}},
        {"profitPerPiece", {e.profitPerPiece, p.perPiece}},
        {"profitPerPaidOrder", {e.profitPerPaidOrder, p.perPaidOrder}},
        {"paidResponsePct", {e.paidResponsePct, p.paidResponse}},
        {"mediaCostPerPaidOrder", {e.mediaCostPerPaidOrder, p.mediaPerPaid}},
        {"mediaCostPerOrder", {e.mediaCostPerOrder, p.mediaPerOrder}},
        {"lossPerPaidOrder", {e.lossPerPaidOrder, p.lossPerPaid}},
        {"profitMagnitude", {e.profitMagnitude, p.magnitude}},
        {"lossPerPiece", {e.lossPerPiece, p.lossPerPiece}},
        {"roiPct", {e.roiPct, p.roi}},
        {"grossSales", {e.grossSales, p.gross}},
    };
}

// Takes the Offer part of the case; the response is set later by the test, and the menu choice
// goes in through evaluationOf.
testing::Analysis analysisOf(const Case& o) {
    testing::Analysis m;
    testing::applyOffer(m.entry, o);
    return m;
}

// Awkward decimals throughout, so that float and long double arithmetic part ways.
const std::vector<Case> offers = {
    {{1000, 450, 50, 12.5f, 5, 3, 5, 4, 0, 0}, 2, MainMenuChoice::QuickCheck},
    {{100000, 450, 48, 11.52f, 2.6f, 5, 2.5f, 11, 0.55f, 0.04f}, 1.7f, MainMenuChoice::QuickCheck},
    {{100000, 37.3f, 19.95f, 4.79f, 2.6f, 5, 0, 0, 0.55f, 0.04f},
     0.33f,
     MainMenuChoice::QuickCheck},
    {{2345678, 612.7f, 129.99f, 41.3f, 7.1f, 12.3f, 8.3f, 6.7f, 0.93f, 0.037f},
     3.1f,
     MainMenuChoice::MultipleMailing},
    {{40000000, 380.1f, 2450.5f, 900.3f, 25.7f, 60.9f, 3.3f, 9.7f, 1, 0.051f},
     11.3f,
     MainMenuChoice::QuickCheck},
    {{1234, 777.7f, 33.3f, 7.77f, 1.11f, 2.22f, 10.1f, 3.03f, 0.31f, 0.023f},
     4.44f,
     MainMenuChoice::CatalogCash},
    {{987, 412.9f, 61.7f, 14.8f, 3.3f, 4.4f, 6.1f, 2.9f, 0.6f, 0.03f},
     0.07f,
     MainMenuChoice::CatalogCash}, // under one order
    {{987, 412.9f, 61.7f, 14.8f, 3.3f, 4.4f, 6.1f, 2.9f, 0.6f, 0.03f},
     0.07f,
     MainMenuChoice::QuickCheck}, // the same
    {{5000, 523.1f, 44.4f, 9.9f, 2.7f, 3.9f, 0, 13.7f, 0.45f, 0.029f},
     0.9f,
     MainMenuChoice::QuickCheck}, // a loss
};

std::string describe(const Case& o) {
    return "offer at price " + std::to_string(o.price) + ", response " +
           std::to_string(o.response) + ", menu choice " +
           std::to_string(static_cast<int>(o.menuChoice));
}

TEST(ComputationRecomputed, SolveOfferAgreesToTheBit) {
    for (const Case& o : offers) {
        const responda::Breakeven solved = solveOffer(offerOf(o));
        const SolvedByHand b = solveByHand(o);
        const std::string offer = describe(o);
        EXPECT_EQ(solved.outcome, BreakevenCase::Reached) << offer;
        // EXPECT_EQ on floats asks for equality, with none of the slack EXPECT_FLOAT_EQ allows, so
        // a difference in the last bit fails.
        EXPECT_EQ(solved.orders.value(), b.orders) << offer;
        EXPECT_EQ(solved.responsePct.value(), b.responsePct) << offer;
        EXPECT_EQ(solved.paidOrders.value(), b.paidOrders) << offer;
        EXPECT_EQ(solved.paidRevenue.value(), b.paidRevenue) << offer;
        EXPECT_EQ(solved.totalCosts.value(), b.totalCosts) << offer;
    }
}

TEST(ComputationRecomputed, EvaluateOfferAgreesToTheBit) {
    for (const Case& o : offers) {
        const Evaluation e = evaluateOffer(offerOf(o), o.response);
        const std::string offer = describe(o);
        for (const auto& [name, values] : evaluationChecks(e, evaluateByHand(o))) {
            EXPECT_EQ(values.first.value(), values.second) << name << " of the " << offer;
        }
    }
}

TEST(ComputationRecomputed, SolverOnTheWorkingFiguresAgreesToTheBit) {
    for (const Case& o : offers) {
        testing::Analysis m = analysisOf(o);
        keepComputed(m.entry, m.results,
                     [&] { return solvedBreakeven(m.entry, m.results, UnpaidOrderCost::Update); });
        const SolvedByHand b = solveByHand(o);
        const std::string offer = describe(o);
        EXPECT_EQ(m.results.breakeven.orders.value(), b.orders) << offer;
        EXPECT_EQ(m.results.breakeven.responsePct.value(), b.responsePct) << offer;
        EXPECT_EQ(m.results.breakeven.paidOrders.value(), b.paidOrders) << offer;
        EXPECT_EQ(m.results.breakeven.paidRevenue.value(), b.paidRevenue) << offer;
        EXPECT_EQ(m.results.breakeven.totalCosts.value(), b.totalCosts) << offer;
        // Profit and profit per piece are compared on the working figures; the test of solveOffer
        // leaves them out.
        EXPECT_EQ(m.results.breakeven.profit.value(), b.profit) << offer;
        EXPECT_EQ(m.results.breakeven.profitPerPiece.value(), b.profitPerPiece) << offer;
    }
}

TEST(ComputationRecomputed, EvaluationOnTheWorkingFiguresAgreesToTheBit) {
    for (const Case& o : offers) {
        testing::Analysis m = analysisOf(o);
        keepComputed(m.entry, m.results,
                     [&] { return solvedBreakeven(m.entry, m.results, UnpaidOrderCost::Update); });
        // Set after the solve, so that the evaluation works at the case's own response whatever
        // the results held before.
        m.results.responsePct = o.response;
        keepComputed(m.results,
                     [&] { return evaluatedAtResponse(m.entry, m.results, evaluationOf(o)); });
        const std::string offer = describe(o);
        for (const auto& [name, values] :
             evaluationChecks(m.results.evaluation, evaluateByHand(o))) {
            EXPECT_EQ(values.first.value(), values.second) << name << " of the " << offer;
        }
    }
}

// A Quick Check with the built-in defaults whose solve takes some 130,000 passes to
// reach the tolerance: it must end with the breakeven worked out by hand, not be
// given up.
TEST(ComputationRecomputed, LongSolveInTheProgramEndsAsByHand) {
    testing::ProgramHarness h;
    testing::queueAnswers(h.keys, {"1", ".1", ".97254"});
    h.run();
    const OfferEntry& entry = h.session.entry;
    const AnalysisResults& results = h.session.results;
    // Built from the figures the program ended with, so its defaults need not be repeated here.
    // The values follow the field order of Offer, and the response is 0 because solveByHand does
    // not read it.
    const Case o{{entry.quantityMailed.value(), entry.costPerThousand.value(),
                  entry.sellingPrice.value(), entry.fulfillmentCost.value(),
                  entry.collectionCost.value(), entry.returnOrderCost.value(),
                  entry.unpaidRatePct.value(), entry.returnRatePct.value(),
                  entry.cardSalesShare.value(), entry.cardPremiumShare.value()},
                 0,
                 MainMenuChoice::QuickCheck};
    const SolvedByHand b = solveByHand(o);
    // Keeps the case a long one: with other defaults the solve might settle quickly, and the test
    // would no longer cover a long run.
    EXPECT_GT(b.tolerancePasses, 100000);
    EXPECT_EQ(results.breakeven.responsePct.value(), b.responsePct);
    EXPECT_EQ(results.breakeven.orders.value(), b.orders);
    // Pins the result itself, so that both sides drifting together would be noticed. 1,157,984
    // orders from 100,000 pieces are 1157.984 percent, still below the cap of 1800.
    EXPECT_NEAR(b.responsePct, 1157.98, 0.01);
    EXPECT_EQ(h.row(5), testing::ProgramHarness::full(
                            " With  2.50 percent unpaid and  11.00 percent returned, breakeven"));
    EXPECT_EQ(h.row(6),
              testing::ProgramHarness::full(
                  " response is: %1157.9844 percent.   Initial orders at breakeven:  1,157,984"));
}

} // namespace
} // namespace responda
