/*
 * Works out the interval of an observed response, its posterior and the sizes of planned tests.
 * Each size is a normal quantile times a standard deviation, or a sum of two such products,
 * divided by the difference to be shown and then squared. The inputs are not checked here, so
 * callers must keep the pieces above zero and the differences away from it.
 */
#include "testread/test_statistics.hpp"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace responda {

namespace {

// Worked in double throughout: the default policy carries double into long double,
// twice the time for digits no output shows.
using InDouble = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
using Normal = boost::math::normal_distribution<double, InDouble>;
using Beta = boost::math::beta_distribution<double, InDouble>;

// The standard normal's quantile at `probability`.
double zAt(double probability) {
    return boost::math::quantile(Normal(), probability);
}

double twoSidedZ(double confidence) {
    // At 95 percent, 2.5 percent lies in each tail, so the quantile is taken at 0.975, about 1.96.
    // One-sided it is taken at 0.95, about 1.645.
    return zAt((1.0 + confidence) / 2.0);
}

double oneSidedZ(double confidence) {
    return zAt(confidence);
}

double squared(double value) {
    return value * value;
}

} // namespace

Interval wilsonInterval(double orders, double pieces, double confidence) {
    const double z = twoSidedZ(confidence);
    const double observed = orders / pieces;
    const double zz = squared(z);
    // With 0 orders from 100 pieces at 95 percent, the centre and the half width are both about
    // 0.0185, so the interval runs from 0 to about 0.037 and does not shrink to a point.
    const double centre = (observed + zz / (2.0 * pieces)) / (1.0 + zz / pieces);
    const double halfWidth =
        z / (1.0 + zz / pieces) *
        std::sqrt(observed * (1.0 - observed) / pieces + zz / (4.0 * squared(pieces)));
    return {centre - halfWidth, centre + halfWidth};
}

ResponsePosterior::ResponsePosterior(double orders, double pieces)
    : alpha_(1.0 + orders), beta_(1.0 + pieces - orders) {}

double ResponsePosterior::mean() const {
    return alpha_ / (alpha_ + beta_);
}

double ResponsePosterior::probabilityAbove(double response) const {
    if (response >= 1.0) {
        return 0.0;
    }
    if (response <= 0.0) {
        return 1.0;
    }
    const Beta posterior(alpha_, beta_);
    // Inside (0, 1) a tail is never empty, though doubles may round it to 0 or 1: only
    // a certain outcome reads as one.
    const double tail = boost::math::cdf(boost::math::complement(posterior, response));
    // The bounds are the smallest positive double and the largest below 1. The table for people
    // relies on them to mark such cells <.0001 and >.9999.
    return std::clamp(tail, std::numeric_limits<double>::denorm_min(),
                      1.0 - std::numeric_limits<double>::epsilon() / 2);
}

double ResponsePosterior::quantile(double probability) const {
    return boost::math::quantile(Beta(alpha_, beta_), probability);
}

double piecesToBeatBreakeven(double expected, double breakeven, double confidence, double power) {
    // Expecting 2 percent against a breakeven of 1.5, at 95 percent confidence and 80 percent
    // power, takes about 4,039 pieces.
    const double spread = oneSidedZ(confidence) * std::sqrt(breakeven * (1.0 - breakeven)) +
                          zAt(power) * std::sqrt(expected * (1.0 - expected));
    return squared(spread / (expected - breakeven));
}

double piecesForPrecision(double expected, double margin, double confidence) {
    return squared(twoSidedZ(confidence)) * expected * (1.0 - expected) / squared(margin);
}

double piecesPerCellVersus(double expected, double other, double confidence, double power) {
    // The plain mean is the pooled response only because the two cells are of equal size.
    const double pooled = (expected + other) / 2.0;
    const double spread =
        twoSidedZ(confidence) * std::sqrt(2.0 * pooled * (1.0 - pooled)) +
        zAt(power) * std::sqrt(expected * (1.0 - expected) + other * (1.0 - other));
    return squared(spread / (expected - other));
}

} // namespace responda
