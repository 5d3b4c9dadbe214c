/*
 * Checks, to the exact float, how a fractional number of orders becomes a whole number to show and
 * a remainder.
 */
#include "engine/round_orders.hpp"

#include <gtest/gtest.h>

namespace responda {
namespace {

TEST(RoundOrders, AFractionAboveAQuarterCountsAsOneMoreOrder) {
    // The remainder is measured from the whole part, not from the shown number: 10.3 shows 11 but
    // keeps 0.3. It is written as a subtraction because 10.2f - 10.0f is not the same float as
    // 0.2f.
    const struct {
        float orders, shown, remainder;
    } cases[] = {
        {10.2f, 10.0f, 10.2f - 10.0f},
        {10.25f, 10.0f, 0.25f},
        {10.3f, 11.0f, 10.3f - 10.0f},
        {12.26f, 13.0f, 12.26f - 12.0f},
        {0.2f, 0.0f, 0.2f},
        {0.0f, 0.0f, 0.0f},
        {35.714287f, 36.0f, 35.714287f - 35.0f},
        {7.0f, 7.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orders);
        const RoundedOrders rounded = roundOrders(c.orders);
        EXPECT_EQ(rounded.shown.value(), c.shown);
        EXPECT_EQ(rounded.remainder.value(), c.remainder);
    }
}

} // namespace
} // namespace responda
