// A test read against the breakeven: every profit the engine's own, the statistics on
// top.

#include "testread/built_in_offer.hpp"
#include "testread/read_figures.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

TEST(TestFigures, ReadOfAHundredOrdersInFiveThousandWithARollout) {
    ReadRequest read = readOf(5000, 100);
    read.rollout = 200000;
    const ReadFigures f = readTest(read, builtInOffer());
    EXPECT_DOUBLE_EQ(f.observedPct, 2.0);
    EXPECT_NEAR(f.probabilityAboveBreakeven, 0.999149, 0.0000005);
    ASSERT_TRUE(f.rollout);
    const RolloutFigures& r = *f.rollout;
    EXPECT_EQ(r.mediaCost.value(), 90000.0f);
    EXPECT_DOUBLE_EQ(r.expectedResponsePct, 100.0 * 101.0 / 5002.0);
    EXPECT_EQ(r.expectedProfit.value(), engineProfit(200000, r.expectedResponsePct));
    EXPECT_EQ(r.profitLow.value(), engineProfit(200000, r.lowResponsePct));
    EXPECT_EQ(r.profitHigh.value(), engineProfit(200000, r.highResponsePct));
    EXPECT_LT(r.profitLow.value(), r.expectedProfit.value());
    EXPECT_LT(r.expectedProfit.value(), r.profitHigh.value());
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
    EXPECT_DOUBLE_EQ(f.rollout->expectedResponsePct, 0.8 * 100.0 * 101.0 / 5002.0);
    EXPECT_EQ(f.rollout->expectedProfit.value(),
              engineProfit(200000, f.rollout->expectedResponsePct));
}

// No response breaks even: the rollout loses, however many answer.
TEST(TestFigures, WithoutABreakevenTheRolloutAlwaysLoses) {
    const TestOffer offer = offerWithoutBreakeven();
    ASSERT_EQ(offer.breakeven.outcome, BreakevenCase::PriceNotAboveFulfillment);
    ReadRequest read = readOf(5000, 4000);
    read.rollout = 1000;
    const ReadFigures f = readTest(read, offer);
    EXPECT_EQ(f.probabilityAboveBreakeven, 0.0);
    EXPECT_EQ(f.rollout->probabilityOfLoss, 1.0);
    EXPECT_LT(f.rollout->profitHigh.value(), 0.0f);
}

} // namespace
} // namespace responda
