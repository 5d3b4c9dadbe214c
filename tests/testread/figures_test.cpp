// The three commands' figures on the built-in defaults at $450 per thousand and $50:
// every breakeven and profit the engine's own, the statistics on top.

#include "testread/built_in_offer.hpp"
#include "testread/plan_figures.hpp"
#include "testread/read_figures.hpp"
#include "testread/table_figures.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

// Checks the read, plan and table figures against one offer, the built-in defaults at $450 per
// thousand and $50. The helpers build requests and ask the engine for the profit at a given number
// of pieces, so the tests compare money with a second engine call rather than with copied amounts.
// Statistics are held to fixed numbers or to a closed form. Two tests raise the held fulfillment
// cost to $60, or ask for plans that cannot be met, to reach the cases in which a plan is refused
// or a chance is zero.
BusinessDefaults normalisedBuiltIn() {
    return builtInOffer().defaults.normalised;
}

QuickCheckTerms termsOf(float cpm, float price) {
    QuickCheckTerms terms;
    terms.costPerThousand = cpm;
    terms.sellingPrice = price;
    return terms;
}

// The engine's net profit for the same Quick Check at any number of pieces.
float engineProfit(std::uint64_t pieces, double responsePct) {
    QuickCheckTerms terms = termsOf(450.0f, 50.0f);
    // A float holds every whole number up to 16,777,216, so the 200,000 pieces used here reach the
    // engine unrounded.
    terms.pieces = static_cast<float>(pieces);
    return evaluateOffer(quickCheckOffer(normalisedBuiltIn(), terms),
                         static_cast<float>(responsePct))
        .netProfit.value();
}

ReadRequest readOf(std::uint64_t mailed, std::uint64_t orders) {
    ReadRequest read;
    read.mailed = mailed;
    read.orders = orders;
    return read;
}

PlanRequest planOf(const char* expected, double pct) {
    PlanRequest plan;
    plan.expected = {expected, pct};
    return plan;
}

TEST(TestFigures, TheBreakevenIsTheQuickChecksAsTheEngineHoldsIt) {
    const TestOffer offer = builtInOffer();
    EXPECT_EQ(offer.breakeven.outcome, BreakevenCase::Reached);
    // The comparison is exact to the last bit of the float: a change in the engine's rounding
    // fails here even if the printed 1.4514 stays the same.
    EXPECT_EQ(offer.breakeven.responsePct.value(), 1.45144892f);
    EXPECT_EQ(offer.breakeven.responsePct.value(),
              solveOffer(quickCheckOffer(normalisedBuiltIn(), 450.0f, 50.0f)).responsePct.value());
}

TEST(TestFigures, ReadOfAHundredOrdersInFiveThousandWithARollout) {
    ReadRequest read = readOf(5000, 100);
    read.rollout = 200000;
    const ReadFigures f = readTest(read, builtInOffer());
    EXPECT_DOUBLE_EQ(f.observedPct, 2.0);
    // The tolerance is half of the sixth decimal, so the probability has to round to 0.999149.
    EXPECT_NEAR(f.probabilityAboveBreakeven, 0.999149, 0.0000005);
    ASSERT_TRUE(f.rollout);
    const RolloutFigures& r = *f.rollout;
    // 200,000 pieces are 200 thousands, at $450 each $90,000.
    EXPECT_EQ(r.mediaCost.value(), 90000.0f);
    // The expected response is not the observed 2 percent but the mean after adding one order and
    // one non-order: 101 / 5002 = 2.0192 percent.
    EXPECT_DOUBLE_EQ(r.expectedResponsePct, 100.0 * 101.0 / 5002.0);
    EXPECT_EQ(r.expectedProfit.value(), engineProfit(200000, r.expectedResponsePct));
    EXPECT_EQ(r.profitLow.value(), engineProfit(200000, r.lowResponsePct));
    EXPECT_EQ(r.profitHigh.value(), engineProfit(200000, r.highResponsePct));
    EXPECT_LT(r.profitLow.value(), r.expectedProfit.value());
    EXPECT_LT(r.expectedProfit.value(), r.profitHigh.value());
    // Losing on the rollout and beating the breakeven are complements, so the two figures have to
    // come from the same probability.
    EXPECT_DOUBLE_EQ(r.probabilityOfLoss, 1.0 - f.probabilityAboveBreakeven);
}

// A rollout that answers below its test needs more from the test to break even.
TEST(TestFigures, FalloffLowersTheRolloutsResponseAndItsChances) {
    ReadRequest read = readOf(5000, 100);
    read.rollout = 200000;
    read.falloff = {"20", 20.0};
    const ReadFigures f = readTest(read, builtInOffer());
    // 1.4514 / 0.8 = 1.8143 percent is to be beaten by a test that read 2 percent: the
    // posterior's normal approximation (mean 2.0192, deviation 0.1989) gives 0.849.
    EXPECT_NEAR(f.probabilityAboveBreakeven, 0.849, 0.005);
    // The falloff scales the mean of 2.0192 percent by 0.8, to about 1.6153 percent; the rollout's
    // profit is then taken at that lower response.
    EXPECT_DOUBLE_EQ(f.rollout->expectedResponsePct, 0.8 * 100.0 * 101.0 / 5002.0);
    EXPECT_EQ(f.rollout->expectedProfit.value(),
              engineProfit(200000, f.rollout->expectedResponsePct));
}

// A price not above the fulfillment cost held at $60: no response breaks even.
TEST(TestFigures, WithoutABreakevenTheRolloutAlwaysLoses) {
    const TestOffer offer = builtInOffer(450.0f, 50.0f, 60.0f);
    ASSERT_EQ(offer.breakeven.outcome, BreakevenCase::PriceNotAboveFulfillment);
    // 4,000 orders from 5,000 pieces are 80 percent, so a low response cannot be the reason for
    // the loss.
    ReadRequest read = readOf(5000, 4000);
    read.rollout = 1000;
    const ReadFigures f = readTest(read, offer);
    EXPECT_EQ(f.probabilityAboveBreakeven, 0.0);
    EXPECT_EQ(f.rollout->probabilityOfLoss, 1.0);
    // Even the upper end of the interval loses, since each order brings $50 and costs $60 to
    // fulfil.
    EXPECT_LT(f.rollout->profitHigh.value(), 0.0f);

    try {
        planTest(planOf("2", 2.0), offer);
        // Without this line a plan that was accepted would leave the try block quietly and the
        // test would pass.
        FAIL() << "planned";
    } catch (const PlanRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "--expect: no test can show the response above the breakeven: with the "
                  "selling price not above the fulfillment cost, the mailing never breaks even");
    }
    // The braces fill the mailed quantities, the responses and the falloff, in that order.
    ProbabilityTable table = probabilityTable({{5000}, {{"50", 50.0}}, {"0", 0.0}}, offer);
    EXPECT_EQ(table.cells[0][0], 0.0);
}

// One planning goal with its expected answer. The second percentage is the margin for Precision
// and the other cell's response for Versus; BeatBreakeven leaves it empty.
struct PlanCase {
    const char* name;
    PlanGoal goal;
    TypedPercent expected, second;
    std::uint64_t pieces;
};

class IssuePlan : public ::testing::TestWithParam<PlanCase> {};

// Each answer with its orders, its cost in the mail and the engine's profit.
TEST_P(IssuePlan, GivesPublishedPiecesAndEnginesMoney) {
    const PlanCase& c = GetParam();
    PlanRequest plan = planOf(c.expected.text.c_str(), c.expected.pct);
    plan.goal = c.goal;
    (c.goal == PlanGoal::Precision ? plan.margin : plan.other) = c.second;
    const PlanFigures f = planTest(plan, builtInOffer());
    EXPECT_EQ(f.pieces, c.pieces);
    EXPECT_DOUBLE_EQ(f.expectedOrders, static_cast<double>(c.pieces) * c.expected.fraction());
    // The float comparison is exact, so the order of the arithmetic counts: divide by 1000 first,
    // then multiply. For 3,289 pieces it gives $1,480.05.
    EXPECT_EQ(f.testCost.value(), static_cast<float>(c.pieces) / 1000 * 450.0f);
    EXPECT_EQ(f.expectedProfit.value(), engineProfit(c.pieces, c.expected.pct));
}

INSTANTIATE_TEST_SUITE_P(
    TestFigures, IssuePlan,
    ::testing::Values(PlanCase{"BeatBreakeven", PlanGoal::BeatBreakeven, {"2", 2.0}, {}, 3289},
                      PlanCase{
                          "Precision", PlanGoal::Precision, {"1.5", 1.5}, {"0.15", 0.15}, 25226},
                      PlanCase{"Versus", PlanGoal::Versus, {"3", 3.0}, {"2", 2.0}, 3826}),
    [](const ::testing::TestParamInfo<PlanCase>& c) { return std::string(c.param.name); });

TEST(TestFigures, PlansNoTestCanServeAreRefused) {
    // Turns either outcome into text, so that a plan accepted by mistake shows up as "planned" in
    // the failed comparison.
    const auto refusal = [](const PlanRequest& plan) {
        try {
            planTest(plan, builtInOffer());
        } catch (const PlanRefused& refused) {
            return std::string(refused.what());
        }
        return std::string("planned");
    };
    EXPECT_EQ(refusal(planOf("1.45", 1.45)),
              "--expect: 1.45 percent is not above the breakeven of 1.4514 percent: no test "
              "can show the response above it");
    PlanRequest tiny = planOf("2", 2.0);
    tiny.goal = PlanGoal::Precision;
    // A margin of 0.00001 points is a fraction of 0.0000001, and the pieces grow with the inverse
    // square of the margin, into the trillions here.
    tiny.margin = {"0.00001", 0.00001};
    EXPECT_EQ(refusal(tiny), "--precision: the test would need more than 1,000,000,000 pieces");
    PlanRequest close = planOf("1.4515", 1.4515);
    EXPECT_EQ(refusal(close), "--expect: the test would need more than 1,000,000,000 pieces");
}

TEST(TestFigures, TableCellsAreTheReadsProbabilities) {
    TableRequest request;
    request.mailed = {1000, 5000};
    request.responses = {{"0", 0.0}, {"2", 2.0}, {"100", 100.0}};
    const ProbabilityTable table = probabilityTable(request, builtInOffer());
    ASSERT_EQ(table.cells.size(), 2u);
    ASSERT_EQ(table.cells[1].size(), 3u);
    // 2 percent of 5,000 pieces is 100 orders, so the cell must equal the read of that same test.
    EXPECT_DOUBLE_EQ(table.cells[1][1],
                     readTest(readOf(5000, 100), builtInOffer()).probabilityAboveBreakeven);
    EXPECT_LT(table.cells[0][1], table.cells[1][1]); // a larger test is surer
    EXPECT_LT(table.cells[1][0], 1e-12);
    EXPECT_GT(table.cells[0][2], 1.0 - 1e-12);
}

} // namespace
} // namespace responda
