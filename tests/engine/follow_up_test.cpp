/*
 * Checks how the result of an ad is carried into a follow-up mailing to its customers.
 * followUpResponse picks the response to evaluate at, and followUpMailing turns the ad's paid
 * orders into the names to mail and adds any loss to their cost.
 */
#include "engine/follow_up.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

// 1500 orders at 1.5 percent make the ad 100000 pieces.
constexpr float breakevenOrders = 1500.0f; // 1.5 % of the ad's pieces

TEST(FollowUp, NoOrdersEvaluatedMeansTheBreakevenResponse) {
    const FollowUpResponse r = followUpResponse(false, 4.0f, 0.0f, breakevenOrders);
    EXPECT_EQ(r.responsePct.value(), 1.5f);
    EXPECT_TRUE(r.evaluatesAtBreakeven);
}

TEST(FollowUp, EvaluatedOrdersKeepTheirResponse) {
    const FollowUpResponse away = followUpResponse(false, 4.0f, 4000.0f, breakevenOrders);
    EXPECT_EQ(away.responsePct.value(), 4.0f);
    EXPECT_FALSE(away.evaluatesAtBreakeven);
    // Evaluated orders equal to the breakeven count also set the flag.
    EXPECT_TRUE(followUpResponse(false, 1.5f, 1500.0f, breakevenOrders).evaluatesAtBreakeven);
}

TEST(FollowUp, AnInquiryAdIsNeverEvaluatedAtBreakeven) {
    const FollowUpResponse r = followUpResponse(true, 4.0f, 0.0f, breakevenOrders);
    EXPECT_EQ(r.responsePct.value(), 4.0f);
    EXPECT_FALSE(r.evaluatesAtBreakeven);
}

// An ad that lost 2 dollars a paid order, handed to a follow-up at 300 a thousand.
Evaluation adWithPaidOrders(float paidOrders, float netProfit) {
    Evaluation ad;
    ad.paidOrders = paidOrders;
    ad.lossPerPaidOrder = 2;
    ad.netProfit = netProfit;
    return ad;
}

FollowUpMailing followUpOf(const Evaluation& ad) {
    return followUpMailing(ad, 300, 19.95f, BusinessDefaults{});
}

TEST(FollowUp, EachNameMailedCarriesItsShareOfTheLoss) {
    const FollowUpMailing lost = followUpOf(adWithPaidOrders(400, -800));
    EXPECT_EQ(lost.quantityMailed.value(), 400.0f);
    // The loss of 2 a name is 2000 a thousand, on top of the 300 for mailing.
    EXPECT_EQ(lost.costPerThousand.value(), 2300.0f);
    EXPECT_EQ(lost.sellingPrice.value(), 19.95f);
    ASSERT_TRUE(lost.carriedProfit.has_value());
    EXPECT_EQ(lost.carriedProfit->value(), -800.0f);

    const FollowUpMailing profitable = followUpOf(adWithPaidOrders(400, 500));
    // lossPerPaidOrder is still 2 here; the positive net profit keeps it out of the cost.
    EXPECT_EQ(profitable.costPerThousand.value(), 300.0f);
    EXPECT_FALSE(followUpOf(adWithPaidOrders(0, -800)).carriedProfit);
}

} // namespace
} // namespace responda
