#pragma once

// Every figure of the program is a float (Figure); a formula is worked out in long
// double (64-bit mantissa), left to right as written, and rounded to float when it
// is stored. Any arithmetic on a Figure yields an Ext, so no formula can slip into
// float arithmetic by accident. A division by zero, a stored magnitude beyond the
// float range, or an invalid result throws CalculationFailure, which the error
// recovery in force catches.
//
// Decimal constants are single-precision figures like every other: write them with
// an f suffix (0.99f). A double constant does not compile.

#include <cmath>
#include <stdexcept>

namespace responda {

class CalculationFailure : public std::runtime_error {
  public:
    enum class Kind { DivisionByZero, Overflow, Invalid, TypeMismatch, NoConvergence };
    explicit CalculationFailure(Kind kind);
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

[[noreturn]] void raiseCalculationFailure(CalculationFailure::Kind kind);

class Figure;

// One intermediate result of a formula.
class Ext {
  public:
    constexpr Ext(long double v) : v_(v) {}
    constexpr Ext(float v) : v_(v) {}
    constexpr Ext(int v) : v_(v) {}
    Ext(double) = delete;
    Ext(Figure f);
    constexpr long double value() const { return v_; }

  private:
    long double v_;
};

// The checks are inline: a what-if runs these operations thousands of times, and only
// the raising of a failure is out of line.
namespace detail {
inline Ext checked(long double r) {
    if (std::isnan(r)) [[unlikely]] {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
    return Ext(r);
}
} // namespace detail

inline Ext operator+(Ext a, Ext b) {
    return detail::checked(a.value() + b.value());
}
inline Ext operator-(Ext a, Ext b) {
    return detail::checked(a.value() - b.value());
}
inline Ext operator*(Ext a, Ext b) {
    return detail::checked(a.value() * b.value());
}
inline Ext operator/(Ext a, Ext b) {
    if (b.value() == 0.0L) [[unlikely]] {
        raiseCalculationFailure(CalculationFailure::Kind::DivisionByZero);
    }
    return detail::checked(a.value() / b.value());
}
inline Ext operator-(Ext a) {
    return Ext(-a.value());
}

inline bool operator==(Ext a, Ext b) {
    return a.value() == b.value();
}
inline bool operator!=(Ext a, Ext b) {
    return a.value() != b.value();
}
inline bool operator<(Ext a, Ext b) {
    return a.value() < b.value();
}
inline bool operator<=(Ext a, Ext b) {
    return a.value() <= b.value();
}
inline bool operator>(Ext a, Ext b) {
    return a.value() > b.value();
}
inline bool operator>=(Ext a, Ext b) {
    return a.value() >= b.value();
}

// Half a unit in the last place above FLT_MAX: a magnitude from here on rounds to an
// infinite float (the tie goes to the even neighbour, which is infinity).
inline constexpr long double FloatOverflowThreshold = 0x1.ffffffp127L;

// Raises the failure of a result that cannot be stored: Invalid for NaN, else Overflow.
[[noreturn]] void raiseStoreFailure(long double result);

// Rounds a result to float as it is stored; a magnitude a float cannot hold is an overflow.
inline float store(Ext result) {
    const long double v = result.value();
    // One test on the way: a NaN fails it as well and is told apart when raised.
    if (!(std::fabs(v) < FloatOverflowThreshold)) [[unlikely]] {
        raiseStoreFailure(v);
    }
    return static_cast<float>(v);
}

// A stored single-precision figure.
class Figure {
  public:
    constexpr Figure() = default;
    constexpr Figure(int v) : v_(static_cast<float>(v)) {}
    constexpr Figure(float v) : v_(v) {}
    Figure(double) = delete;
    Figure(Ext result) : v_(store(result)) {}
    constexpr float value() const { return v_; }

  private:
    float v_ = 0.0f;
};

inline Ext::Ext(Figure f) : v_(f.value()) {}

// Takes a number from outside (a typed answer) as a figure, with the same checks.
Figure figureFrom(double value);

} // namespace responda
