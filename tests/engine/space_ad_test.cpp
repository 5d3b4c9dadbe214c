#include "engine/space_ad.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

TEST(SpaceAd, OnlyAFractionOfAnOrderIsCountedAsOne) {
    const struct {
        float orders, counted;
    } cases[] = {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.999f, 1.0f}, {1.0f, 1.0f}, {3.4f, 3.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orders);
        EXPECT_EQ(breakevenOrdersCounted(c.orders).value(), c.counted);
    }
}

// The orders typed win after a recomputation, the breakeven when F2 recalls one.
TEST(SpaceAd, ChoosesTheResponseToEvaluateAt) {
    EXPECT_EQ(adResponseAfterRecomputing(0, 1.5f).value(), 1.5f);
    EXPECT_EQ(adResponseAfterRecomputing(2.0f, 1.5f).value(), 2.0f);
    EXPECT_EQ(adResponseRecalled(1.5f, 2.0f).value(), 1.5f);
    EXPECT_EQ(adResponseRecalled(0, 2.0f).value(), 2.0f);
}

TEST(SpaceAd, NoBreakevenIsSoughtForAPriceBelowTheFulfillmentCost) {
    const AdSolveFigures below = adSolveFigures(4.0f, 5.0f, 1.5f);
    EXPECT_TRUE(below.priceBelowFulfillment);
    EXPECT_EQ(below.marginPerOrder.value(), -1.0f);
    EXPECT_EQ(below.unpaidOrderCost.value(), 6.5f);
    // An equal price is left to the solver, which finds no breakeven for it.
    EXPECT_FALSE(adSolveFigures(5.0f, 5.0f, 0.0f).priceBelowFulfillment);
}

TEST(SpaceAd, AnInquiryAdKeepsAPositiveMarginAndAResponseOfItsSpaceInOrders) {
    const InquiryAdFigures inquiry = inquiryAdFigures(2500.0f);
    EXPECT_GT(inquiry.marginPerOrder.value(), 0.0f);
    EXPECT_LT(inquiry.sellingPrice.value(), 0.001f);
    EXPECT_EQ(inquiry.responsePct.value(), 2.5f);
}

} // namespace
} // namespace responda
