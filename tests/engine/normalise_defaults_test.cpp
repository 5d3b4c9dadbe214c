/*
 * Checks how default values as typed become the form the calculations use. Percents of price or
 * sales turn into fractions, and the return and unpaid rates also give each one's share of the bad
 * orders. The tests change a fresh copy of the built-in defaults and pass it to normaliseDefaults,
 * which returns the result or throws a CalculationFailure whose kind tells a zero divisor, an
 * infinity and a NaN apart.
 */
#include "engine/normalise_defaults.hpp"

#include "defaults/defaults_layout.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace responda::testing {
namespace {

// Expected values are worked out in long double and rounded to float once here, which lets the
// tests compare exactly.
float stored(long double value) {
    return static_cast<float>(value);
}

TEST(Normalisation, TurnsPercentsIntoFractionsAndSplitsTheBadOrders) {
    const BusinessDefaults d = normaliseDefaults(builtInDefaults());
    EXPECT_EQ(d.profitMarginShare.value(), stored(23.0L / 100));
    EXPECT_EQ(d.fulfillmentShareOfPrice.value(), stored(24.0L / 100));
    EXPECT_EQ(d.cardSalesShare.value(), stored(55.0L / 100));
    EXPECT_EQ(d.cardPremiumShare.value(), stored(4.0L / 100));
    // The two rates together, 11 + 2.5; each share is one rate divided by this sum.
    EXPECT_EQ(d.badOrderPct.value(), 13.5f);
    const float returnShare = stored(11.0L / 13.5L);
    const float unpaidShare = stored(2.5L / 13.5L);
    EXPECT_EQ(d.returnShare.value(), returnShare);
    EXPECT_EQ(d.unpaidShare.value(), unpaidShare);
    // Divides the share already rounded to float. Starting again from 11 / 13.5 would skip that
    // rounding and could differ in the last bit.
    EXPECT_EQ(d.returnShareOver100.value(), stored(static_cast<long double>(returnShare) / 100));
    EXPECT_EQ(d.unpaidShareOver100.value(), stored(static_cast<long double>(unpaidShare) / 100));
    // Rates and dollar amounts stay as typed.
    EXPECT_EQ(d.returnPct.value(), 11.0f);
    EXPECT_EQ(d.unpaidPct.value(), 2.5f);
    EXPECT_EQ(d.fulfillmentCostPerOrder.value(), 11.75f);
    EXPECT_EQ(d.returnCostPerOrder.value(), 5.0f);
    EXPECT_EQ(d.mailCostPerThousand.value(), 450.0f);
    EXPECT_EQ(d.averageOrder.value(), 48.0f);
    EXPECT_EQ(d.collectCostPerUnpaid.value(), 2.6f);
}

struct ZeroRateCase {
    const char* name;
    float returnPct;
    float unpaidPct;
    float returnShare;
    float unpaidShare;
};

// Each parameter set runs as a test of its own, named by zeroRateCaseName.
class ZeroRateNormalisation : public ::testing::TestWithParam<ZeroRateCase> {};

// Normalised afresh from the values as typed, a second load of a run cannot keep the
// shares of the first.
TEST_P(ZeroRateNormalisation, ZeroRateHasNoShare) {
    DefaultValues typed = builtInDefaults();
    typed.returnPct = GetParam().returnPct;
    typed.unpaidPct = GetParam().unpaidPct;
    const BusinessDefaults d = normaliseDefaults(typed);
    EXPECT_EQ(d.returnShare.value(), GetParam().returnShare);
    EXPECT_EQ(d.unpaidShare.value(), GetParam().unpaidShare);
    EXPECT_EQ(d.returnShareOver100.value(),
              stored(static_cast<long double>(GetParam().returnShare) / 100));
    EXPECT_EQ(d.unpaidShareOver100.value(),
              stored(static_cast<long double>(GetParam().unpaidShare) / 100));
}

// The name becomes part of the test's name, so it may hold only letters and digits and must be
// unique in the suite.
std::string zeroRateCaseName(const ::testing::TestParamInfo<ZeroRateCase>& tested) {
    return tested.param.name;
}

// A single nonzero rate takes the whole share, 2.5 / 2.5 = 1. With both at 0 the shares are 0 and
// nothing fails, although the sum is 0 too.
INSTANTIATE_TEST_SUITE_P(Rates, ZeroRateNormalisation,
                         ::testing::Values(ZeroRateCase{"NoReturns", 0.0f, 2.5f, 0.0f, 1.0f},
                                           ZeroRateCase{"NoUnpaid", 11.0f, 0.0f, 1.0f, 0.0f},
                                           ZeroRateCase{"Neither", 0.0f, 0.0f, 0.0f, 0.0f}),
                         zeroRateCaseName);

TEST(Normalisation, RatesAddingUpToZeroDivideByZero) {
    // Neither rate is 0 here, so the shares are worked out and the division meets the sum of 0.
    // Both orders of sign are tried.
    const std::pair<float, float> cancelling[] = {{5.0f, -5.0f}, {-2.5f, 2.5f}};
    for (const auto& [returnPct, unpaidPct] : cancelling) {
        DefaultValues typed = builtInDefaults();
        typed.returnPct = returnPct;
        typed.unpaidPct = unpaidPct;
        try {
            normaliseDefaults(typed);
            ADD_FAILURE() << "no failure for " << returnPct << " and " << unpaidPct;
        } catch (const CalculationFailure& failure) {
            EXPECT_EQ(failure.kind(), CalculationFailure::Kind::DivisionByZero);
        }
    }
}

TEST(Normalisation, InfinityOrNaNInAnyFieldFails) {
    using Kind = CalculationFailure::Kind;
    const std::pair<float, Kind> oddValues[] = {
        {std::numeric_limits<float>::infinity(), Kind::Overflow},
        {-std::numeric_limits<float>::infinity(), Kind::Overflow},
        {std::numeric_limits<float>::quiet_NaN(), Kind::Invalid}};
    // Runs through the layout table, so a field added there is covered without a change here.
    for (const StoredSlot& slot : defaultsLayout) {
        for (const auto& [odd, kind] : oddValues) {
            // Built afresh for each value, so just one field is odd at a time and the failure must
            // come from it.
            DefaultValues typed = builtInDefaults();
            typed.*slot.field = odd;
            try {
                normaliseDefaults(typed);
                ADD_FAILURE() << "no failure at position " << slot.position << " holding " << odd;
            } catch (const CalculationFailure& failure) {
                EXPECT_EQ(failure.kind(), kind) << "position " << slot.position;
            }
        }
    }
}

} // namespace
} // namespace responda::testing
