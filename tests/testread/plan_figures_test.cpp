// A test planned: its pieces from the statistics, its cost and profit the engine's.

#include "testread/built_in_offer.hpp"
#include "testread/plan_figures.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

// Plans a test for each of the three goals and checks the pieces against fixed counts, the orders
// and the mailing cost against plain arithmetic, and the profit against the engine at the same
// pieces and response. Requests that cannot be met must throw PlanRefused with the exact message.
// The second percentage of a case goes to the margin for Precision and otherwise to the other
// cell's response.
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
    EXPECT_EQ(f.testCost.value(), static_cast<float>(c.pieces) / 1000 * 450.0f);
    EXPECT_EQ(f.expectedProfit.value(), engineProfit(c.pieces, c.expected.pct));
}

// The counts agree with the usual normal approximations, rounded up. Precision: 1.96 squared times
// 0.015 times 0.985, over 0.0015 squared, is about 25,225.6, so 25,226 pieces. BeatBreakeven fits
// a one-sided 95 percent confidence, Versus a two-sided one.
INSTANTIATE_TEST_SUITE_P(
    TestFigures, IssuePlan,
    ::testing::Values(PlanCase{"BeatBreakeven", PlanGoal::BeatBreakeven, {"2", 2.0}, {}, 3289},
                      PlanCase{
                          "Precision", PlanGoal::Precision, {"1.5", 1.5}, {"0.15", 0.15}, 25226},
                      PlanCase{"Versus", PlanGoal::Versus, {"3", 3.0}, {"2", 2.0}, 3826}),
    [](const ::testing::TestParamInfo<PlanCase>& c) { return std::string(c.param.name); });

TEST(TestFigures, PlansNoTestCanServeAreRefused) {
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
    tiny.margin = {"0.00001", 0.00001};
    EXPECT_EQ(refusal(tiny), "--precision: the test would need more than 1,000,000,000 pieces");
    // 1.4515 is above the breakeven of 1.45144892, so the first refusal does not apply; the gap of
    // about 0.00005 points is what drives the pieces past the limit.
    PlanRequest close = planOf("1.4515", 1.4515);
    EXPECT_EQ(refusal(close), "--expect: the test would need more than 1,000,000,000 pieces");
}

TEST(TestFigures, WithoutABreakevenNoTestIsPlannedToBeatIt) {
    try {
        planTest(planOf("2", 2.0), offerWithoutBreakeven());
        // An accepted plan has to fail here, because nothing else would notice that no exception
        // came.
        FAIL() << "planned";
    } catch (const PlanRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "--expect: no test can show the response above the breakeven: with the "
                  "selling price not above the fulfillment cost, the mailing never breaks even");
    }
}

} // namespace
} // namespace responda
