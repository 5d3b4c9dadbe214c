#include "core/figure.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace responda {
namespace {

// A double constant would slip past the float rounding of every figure.
static_assert(!std::is_constructible_v<Figure, double>);
static_assert(!std::is_constructible_v<Ext, double>);

using Kind = CalculationFailure::Kind;

struct FailureCase {
    const char* name;
    std::function<void()> run;
    Kind kind;
};

const long double Infinity = std::numeric_limits<long double>::infinity();
// Half a unit in the last place of FLT_MAX: from here on a float rounds to infinity.
const long double HalfUlpAboveFltMax = std::ldexp(1.0L, 103);

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, RaiseTheirKind) {
    const FailureCase& c = GetParam();
    try {
        c.run();
        ADD_FAILURE() << "no failure raised";
    } catch (const CalculationFailure& failure) {
        EXPECT_EQ(failure.kind(), c.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Failures,
    ::testing::Values(
        FailureCase{"OneOverZero", [] { (void)(Ext(Figure(1)) / Ext(Figure(0))); },
                    Kind::DivisionByZero},
        FailureCase{"ZeroOverZero", [] { (void)(Ext(0) / Ext(0)); }, Kind::DivisionByZero},
        FailureCase{"OverNegativeZero", [] { (void)(Ext(5) / Ext(Figure(-0.0f))); },
                    Kind::DivisionByZero},
        FailureCase{"StoreBeyondFltMax",
                    [] { (void)store(Ext(FLT_MAX) + Ext(HalfUlpAboveFltMax)); }, Kind::Overflow},
        FailureCase{"StoreBelowMinusFltMax", [] { (void)store(Ext(-FLT_MAX) * Ext(2)); },
                    Kind::Overflow},
        FailureCase{"FigureOfAProduct", [] { (void)Figure(Ext(1.0e30f) * Ext(1.0e30f)); },
                    Kind::Overflow},
        FailureCase{"StoreInfinity", [] { (void)store(Ext(Infinity)); }, Kind::Overflow},
        FailureCase{"InfinityMinusInfinity", [] { (void)(Ext(Infinity) - Ext(Infinity)); },
                    Kind::Invalid},
        FailureCase{"ZeroTimesInfinity", [] { (void)(Ext(0) * Ext(Infinity)); }, Kind::Invalid},
        FailureCase{"StoreNaN",
                    [] { (void)store(Ext(std::numeric_limits<long double>::quiet_NaN())); },
                    Kind::Invalid},
        FailureCase{"FigureFromHugeAnswer", [] { (void)figureFrom(1e40); }, Kind::Overflow},
        FailureCase{"FigureFromHugeNegativeAnswer", [] { (void)figureFrom(-1e39); },
                    Kind::Overflow}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Store, ValuesThatRoundToFltMaxAreNoOverflow) {
    EXPECT_EQ(store(Ext(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(store(Ext(FLT_MAX) + Ext(HalfUlpAboveFltMax / 2)), FLT_MAX);
    EXPECT_EQ(store(Ext(-FLT_MAX) - Ext(HalfUlpAboveFltMax / 2)), -FLT_MAX);
    const long double justBelowOverflow = std::nextafter(FLT_MAX + HalfUlpAboveFltMax, 0.0L);
    EXPECT_EQ(store(Ext(justBelowOverflow)), FLT_MAX);
    EXPECT_EQ(store(Ext(-justBelowOverflow)), -FLT_MAX);
    EXPECT_EQ(figureFrom(3.4028235e38).value(), FLT_MAX);
    EXPECT_EQ(figureFrom(static_cast<double>(FLT_MAX) * (1 + 1e-9)).value(), FLT_MAX);
}

TEST(Store, RoundsToTheNearestFloat) {
    EXPECT_EQ(store(Ext(1) / Ext(3)), 1.0f / 3.0f);
    EXPECT_EQ(figureFrom(0.1).value(), 0.1f);
}

// Intermediate results keep 64 bits of mantissa, no more, and a formula is worked
// out left to right as written; float arithmetic would store something else.
TEST(ExtendedEvaluation, DiffersFromFloatArithmetic) {
    const Figure one = 1;
    const Figure p24 = std::ldexp(1.0f, 24); // adding 1 is lost in a float
    EXPECT_EQ(store(Ext(p24) + one - p24), 1.0f);
    EXPECT_EQ(p24.value() + 1.0f - p24.value(), 0.0f);

    const Figure p53 = std::ldexp(1.0f, 53); // ... and in a double
    EXPECT_EQ(store(Ext(p53) + one - p53), 1.0f);

    const Figure p64 = std::ldexp(1.0f, 64); // ... but not yet in 64 bits
    EXPECT_EQ(store(Ext(p64) + one - p64), 0.0f);
    EXPECT_EQ(store(Ext(p64) - p64 + one), 1.0f);

    const Figure third = store(Ext(1) / Ext(3));
    EXPECT_EQ(store(Ext(third) * Figure(3) - one), std::ldexp(1.0f, -25));
    EXPECT_EQ(third.value() * 3.0f - 1.0f, 0.0f);

    // A product beyond the float range on the way is no overflow when the result fits.
    const Figure huge = 3.0e38f;
    EXPECT_EQ(store(Ext(huge) * Figure(10) / Figure(20)), 1.5e38f);
    EXPECT_TRUE(std::isinf(huge.value() * 10.0f));
}

TEST(CalculationFailure, CarriesTheMessageOfItsKind) {
    EXPECT_STREQ(CalculationFailure(Kind::DivisionByZero).what(), "Division by zero");
    EXPECT_STREQ(CalculationFailure(Kind::Overflow).what(), "Overflow");
}

} // namespace
} // namespace responda
