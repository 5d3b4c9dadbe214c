#pragma once

// The worked example as entered and solved, and the checks the engine's tests share.

#include "engine/computation.hpp"
#include "engine/test_offer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace responda::testing {

struct FigureCase {
    std::string name;
    Figure figure;
    double expected;
    double tolerance;
};

inline void expectFigures(const std::vector<FigureCase>& cases) {
    for (const FigureCase& c : cases) {
        EXPECT_NEAR(c.figure.value(), c.expected, c.tolerance) << c.name;
    }
}

// A solve, an evaluation and a target search of the analysis, kept as the screens keep
// them.
inline void solve(Analysis& m, UnpaidOrderCost unpaidCost = UnpaidOrderCost::Update) {
    keepComputed(m.entry, m.results,
                 [&] { return solvedBreakeven(m.entry, m.results, unpaidCost); });
}

inline void evaluate(Analysis& m, EvaluationOptions options = {}) {
    keepComputed(m.results, [&] { return evaluatedAtResponse(m.entry, m.results, options); });
}

inline void searchTarget(Analysis& m) {
    keepComputed(m.results, [&] { return searchedTargetResponse(m.entry, m.results); });
}

inline Analysis workedExample() {
    Analysis m;
    applyOffer(m.entry, workedExampleOffer);
    return m;
}

inline Analysis solvedWorkedExample() {
    Analysis m = workedExample();
    solve(m);
    return m;
}

// Profit is linear in the orders, so breakeven is the media cost over what one initial
// order nets.
inline long double closedFormBreakeven(const Offer& o) {
    const long double u = o.unpaidPct / 100.0L;
    const long double r = o.returnPct / 100.0L;
    const long double unpaidCost = static_cast<long double>(o.fulfillment) + o.collection;
    const long double perOrder =
        (1 - u - r) * (o.price * (1 - static_cast<long double>(o.cardShare) * o.cardPremium) -
                       o.fulfillment) -
        r * o.returnCost - u * unpaidCost;
    const long double mediaCost = o.quantity / 1000.0L * o.costPerThousand;
    return mediaCost / perOrder;
}

inline void expectFailure(CalculationFailure::Kind expected, auto&& computation) {
    try {
        computation();
        ADD_FAILURE() << "no calculation failure";
    } catch (const CalculationFailure& failure) {
        EXPECT_EQ(failure.kind(), expected) << failure.what();
    }
}

} // namespace responda::testing
