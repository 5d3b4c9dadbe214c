#pragma once

// The worked example as the engine takes it: one offer, every figure explicit.

#include "core/failed_part_way.hpp"
#include "engine/offer.hpp"

#include <gtest/gtest.h>

namespace responda::testing {

// 1000 pieces at 450 per thousand, price 50, fulfillment 12.50, no card premium.
inline responda::Offer workedExampleAsOffer(float unpaidPct = 5, float returnPct = 4) {
    return {.quantityMailed = 1000,
            .mediaCost = 450,
            .sellingPrice = 50,
            .fulfillmentCost = 12.5f,
            .unpaidOrderCost = 17.5f,
            .returnOrderCost = 3,
            .unpaidRatePct = unpaidPct,
            .returnRatePct = returnPct};
}

// The results a computation came to before it failed with `expected`.
template <typename Results>
Results reachedBeforeFailure(CalculationFailure::Kind expected, auto&& computation) {
    try {
        computation();
    } catch (const FailedPartWay<Results>& failure) {
        EXPECT_EQ(failure.kind(), expected) << failure.what();
        return failure.reached();
    }
    ADD_FAILURE() << "no failure part way";
    return {};
}

} // namespace responda::testing
