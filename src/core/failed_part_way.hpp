#pragma once

// A computation that fails part way still hands over its results as far as it came:
// the failure carries them, and the caller that keeps results keeps those too.

#include "core/figure.hpp"

#include <utility>

namespace responda {

template <typename Results> class FailedPartWay : public CalculationFailure {
  public:
    FailedPartWay(const CalculationFailure& failure, Results reached)
        : CalculationFailure(failure), reached_(std::move(reached)) {}
    const Results& reached() const { return reached_; }

  private:
    Results reached_;
};

// Works `compute` on results that start as `start`; a failure goes on as a
// FailedPartWay with the results as far as they came.
template <typename Results, typename Compute>
Results computePartWay(Results start, Compute compute) {
    try {
        compute(start);
    } catch (const CalculationFailure& failure) {
        throw FailedPartWay<Results>(failure, std::move(start));
    }
    return start;
}

// Hands `keep` what `compute` returns, or, when it fails part way, what it came to
// before the failure goes on.
template <typename Keep, typename Compute> void keepComputedWith(Keep keep, Compute compute) {
    using Results = decltype(compute());
    try {
        keep(compute());
    } catch (const FailedPartWay<Results>& failure) {
        keep(failure.reached());
        throw;
    }
}

} // namespace responda
