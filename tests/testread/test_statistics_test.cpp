// The statistics against figures published for them, and the relations between them
// that any sound implementation keeps.

#include "testread/test_statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace responda {
namespace {

// The breakeven of the built-in defaults at $450 per thousand and $50, as the engine
// holds it (1.45144892 percent).
constexpr double BuiltInBreakeven = 1.45144892f / 100.0;

TEST(Statistics, WilsonIntervalOfTwoOrdersInAHundredIsTheTextbooks) {
    const Interval interval = wilsonInterval(2, 100, 0.95);
    EXPECT_NEAR(interval.low, 0.0055, 0.00005);
    EXPECT_NEAR(interval.high, 0.0700, 0.00005);
}

// Where the normal approximation gives a negative low end, Wilson's stays in [0, 1].
TEST(Statistics, WilsonIntervalStaysWithinNoneAndAll) {
    const Interval none = wilsonInterval(0, 20, 0.99);
    EXPECT_NEAR(none.low, 0.0, 1e-12);
    EXPECT_GT(none.high, 0.0);
    const Interval all = wilsonInterval(20, 20, 0.99);
    EXPECT_NEAR(all.high, 1.0, 1e-12);
    EXPECT_LT(all.low, 1.0);
    const Interval wider = wilsonInterval(2, 100, 0.99);
    EXPECT_LT(wider.low, wilsonInterval(2, 100, 0.95).low);
}

struct PublishedSize {
    const char* name;
    double exact; // the formula's figure, as published
    double ours;
};

class SampleSizes : public ::testing::TestWithParam<PublishedSize> {};

TEST_P(SampleSizes, AreThePublishedFigures) {
    EXPECT_NEAR(GetParam().ours, GetParam().exact, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, SampleSizes,
    ::testing::Values(
        // 3 against 2 percent, two-sided 95 percent, power 80: R's power.prop.test.
        PublishedSize{"Versus", 3825.15, piecesPerCellVersus(0.03, 0.02, 0.95, 0.80)},
        // Expecting 2 percent against the built-in breakeven, one-sided 95, power 80.
        PublishedSize{"BeatBreakeven", 3288.08,
                      piecesToBeatBreakeven(0.02, BuiltInBreakeven, 0.95, 0.80)}),
    [](const ::testing::TestParamInfo<PublishedSize>& c) { return std::string(c.param.name); });

// 1.5 percent within 0.15 points at 95 percent is published as 25,226 pieces.
TEST(Statistics, SampleSizesRoundUpToThePublishedPieces) {
    EXPECT_EQ(std::ceil(piecesForPrecision(0.015, 0.0015, 0.95)), 25226.0);
    EXPECT_EQ(std::ceil(piecesPerCellVersus(0.03, 0.02, 0.95, 0.80)), 3826.0);
    EXPECT_EQ(std::ceil(piecesToBeatBreakeven(0.02, BuiltInBreakeven, 0.95, 0.80)), 3289.0);
}

// The two cells are alike: which is called the expected one changes nothing.
TEST(Statistics, VersusIsTheSameEitherWayRound) {
    EXPECT_DOUBLE_EQ(piecesPerCellVersus(0.03, 0.02, 0.9, 0.85),
                     piecesPerCellVersus(0.02, 0.03, 0.9, 0.85));
}

TEST(Statistics, PosteriorOfAHundredOrdersInFiveThousandBeatsTheBreakeven) {
    const ResponsePosterior posterior(100, 5000);
    EXPECT_NEAR(posterior.probabilityAbove(BuiltInBreakeven), 0.999149, 0.0000005);
    EXPECT_DOUBLE_EQ(posterior.mean(), 101.0 / 5002.0);
}

TEST(Statistics, PosteriorQuantilesAndTailsAgree) {
    const ResponsePosterior posterior(7, 300);
    for (const double probability : {0.025, 0.5, 0.975}) {
        const double response = posterior.quantile(probability);
        EXPECT_NEAR(posterior.probabilityAbove(response), 1.0 - probability, 1e-9);
    }
    EXPECT_LT(posterior.quantile(0.025), posterior.mean());
    EXPECT_GT(posterior.quantile(0.975), posterior.mean());
}

TEST(Statistics, NoResponseAboveAllOrBelowNone) {
    const ResponsePosterior posterior(0, 10);
    EXPECT_EQ(posterior.probabilityAbove(1.0), 0.0);
    EXPECT_EQ(posterior.probabilityAbove(18.0), 0.0);
    EXPECT_EQ(posterior.probabilityAbove(0.0), 1.0);
}

// Far in a tail doubles round the probability to 0 or 1; it is never quite either.
TEST(Statistics, AnUncertainResponseIsNeverCertain) {
    const ResponsePosterior sure(500, 20000); // 2.5 percent
    EXPECT_LT(sure.probabilityAbove(0.0145), 1.0);
    EXPECT_GT(sure.probabilityAbove(0.0145), 0.9999);
    EXPECT_GT(sure.probabilityAbove(0.9), 0.0);
}

} // namespace
} // namespace responda
