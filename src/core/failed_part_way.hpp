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

// Within a computePartWay: `part` of the results takes what `compute`, a computation of
// its own that fails part way, returns or, on a failure, came to; the failure goes on.
template <typename Part, typename Compute> void takePartWay(Part& part, Compute compute) {
    try {
        part = compute();
    } catch (const FailedPartWay<Part>& failure) {
        part = failure.reached();
        throw;
    }
}

} // namespace responda
