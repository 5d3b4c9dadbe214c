/*
 * Pins down which case wins when several conditions hold at once, and where the limits between
 * cases lie, for two classifying functions that take plain values and need no solve.
 */
#include "engine/breakeven_case.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

// The price test comes first, the eaten margin next, the cap last.
TEST(BreakevenCase, IsDecidedInTheOrderTheSolveMeetsIt) {
    EXPECT_EQ(breakevenCaseOf(true, true, 1800), BreakevenCase::PriceNotAboveFulfillment);
    EXPECT_EQ(breakevenCaseOf(false, true, 1800), BreakevenCase::Impossible);
    // The limit belongs to the far side: exactly 1800 is beyond reach, while 1799.99 is still
    // reached.
    EXPECT_EQ(breakevenCaseOf(false, false, 1800), BreakevenCase::BeyondReach);
    EXPECT_EQ(breakevenCaseOf(false, false, 1799.99f), BreakevenCase::Reached);
}

TEST(RatesInPlay, TellsEachPairOfRatesApart) {
    struct Case {
        float unpaid, returned;
        RatesInPlay expected;
    };
    // Zero means a rate is not in play, and one negative rate decides the result whatever the
    // other is, so -5 with 4 is Negative, not Both.
    const Case cases[] = {
        {0, 0, RatesInPlay::None},        {0, 4, RatesInPlay::ReturnsOnly},
        {5, 0, RatesInPlay::UnpaidsOnly}, {5, 4, RatesInPlay::Both},
        {-5, 4, RatesInPlay::Negative},   {5, -4, RatesInPlay::Negative},
        {0, -4, RatesInPlay::Negative},   {-5, 0, RatesInPlay::Negative},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unpaid << " unpaid, " << c.returned << " returned");
        EXPECT_EQ(ratesInPlay(c.unpaid, c.returned), c.expected);
    }
}

} // namespace
} // namespace responda
