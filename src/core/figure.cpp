#include "core/figure.hpp"

#include <cmath>

namespace responda {

namespace {
const char* describe(CalculationFailure::Kind kind) {
    switch (kind) {
    case CalculationFailure::Kind::DivisionByZero:
        return "Division by zero";
    case CalculationFailure::Kind::Overflow:
        return "Overflow";
    case CalculationFailure::Kind::Invalid:
        return "Illegal function call";
    case CalculationFailure::Kind::TypeMismatch:
        return "Type mismatch";
    case CalculationFailure::Kind::NoConvergence:
        return "No convergence";
    }
    return "Calculation failure";
}

Ext checked(long double r) {
    if (std::isnan(r)) {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
    return Ext(r);
}
} // namespace

CalculationFailure::CalculationFailure(Kind kind)
    : std::runtime_error(describe(kind)), kind_(kind) {}

void raiseCalculationFailure(CalculationFailure::Kind kind) {
    throw CalculationFailure(kind);
}

Ext operator+(Ext a, Ext b) {
    return checked(a.value() + b.value());
}
Ext operator-(Ext a, Ext b) {
    return checked(a.value() - b.value());
}
Ext operator*(Ext a, Ext b) {
    return checked(a.value() * b.value());
}
Ext operator/(Ext a, Ext b) {
    if (b.value() == 0.0L) {
        raiseCalculationFailure(CalculationFailure::Kind::DivisionByZero);
    }
    return checked(a.value() / b.value());
}

float store(Ext result) {
    const long double v = result.value();
    if (std::isnan(v)) {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
    const float stored = static_cast<float>(v);
    if (std::isinf(stored)) {
        raiseCalculationFailure(CalculationFailure::Kind::Overflow);
    }
    return stored;
}

Figure figureFrom(double value) {
    return Figure(Ext(static_cast<long double>(value)));
}

} // namespace responda
