/*
 * Holds the failure side of figure arithmetic, which the inline operators and store() call only
 * when a check fails, and the conversion of a double into a figure.
 */
#include "core/figure.hpp"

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

} // namespace

CalculationFailure::CalculationFailure(Kind kind)
    : std::runtime_error(describe(kind)), kind_(kind) {}

void raiseCalculationFailure(CalculationFailure::Kind kind) {
    throw CalculationFailure(kind);
}

void raiseStoreFailure(long double result) {
    raiseCalculationFailure(std::isnan(result) ? CalculationFailure::Kind::Invalid
                                               : CalculationFailure::Kind::Overflow);
}

Figure figureFrom(double value) {
    // Figure and Ext both refuse a double, so it is widened to long double, which loses nothing.
    // store() then checks the range: 1e39 raises Overflow and NaN raises Invalid.
    return Figure(Ext(static_cast<long double>(value)));
}

} // namespace responda
