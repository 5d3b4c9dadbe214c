// The offer a test is read against: the Quick Check on the built-in defaults at $450 per
// thousand and $50, its breakeven the engine's own.

#include "testread/built_in_offer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

TEST(TestFigures, TheBreakevenIsTheQuickChecksAsTheEngineHoldsIt) {
    const TestOffer offer = builtInOffer();
    EXPECT_EQ(offer.breakeven.outcome, BreakevenCase::Reached);
    EXPECT_EQ(offer.breakeven.responsePct.value(), 1.45144892f);
    EXPECT_EQ(offer.breakeven.responsePct.value(),
              solveOffer(quickCheckOffer(normalisedBuiltIn(), 450.0f, 50.0f)).responsePct.value());
}

} // namespace
} // namespace responda
