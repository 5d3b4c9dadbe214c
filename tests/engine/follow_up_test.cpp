#include "engine/follow_up.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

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
    EXPECT_TRUE(followUpResponse(false, 1.5f, 1500.0f, breakevenOrders).evaluatesAtBreakeven);
}

TEST(FollowUp, AnInquiryAdIsNeverEvaluatedAtBreakeven) {
    const FollowUpResponse r = followUpResponse(true, 4.0f, 0.0f, breakevenOrders);
    EXPECT_EQ(r.responsePct.value(), 4.0f);
    EXPECT_FALSE(r.evaluatesAtBreakeven);
}

} // namespace
} // namespace responda
