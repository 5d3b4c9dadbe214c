#pragma once

// The statistics of a test mailing, on Boost.Math's distributions, in double precision:
// the interval of a test's response, the response a rollout may expect after it, and
// the pieces a test needs. Responses, confidences and powers are fractions (0.02 for 2
// percent); no figure here is money.

namespace responda {

struct Interval {
    double low = 0.0;
    double high = 0.0;
};

// The two-sided Wilson score interval of `orders` out of `pieces` (pieces > 0) at the
// confidence.
Interval wilsonInterval(double orders, double pieces, double confidence);

// The response after `orders` out of `pieces`, from a uniform prior: the Beta(1 + orders,
// 1 + pieces - orders) posterior.
class ResponsePosterior {
  public:
    ResponsePosterior(double orders, double pieces);

    double mean() const;
    // The probability that the response is above `response`: 1 at or below 0, 0 at or
    // above 1, strictly between them anywhere else.
    double probabilityAbove(double response) const;
    // The response below which the posterior holds `probability` of its weight.
    double quantile(double probability) const;

  private:
    double alpha_;
    double beta_;
};

// The pieces, before rounding up, a one-sided test at level 1 - confidence with the
// power needs to show a response above `breakeven` when the true response is
// `expected` (expected > breakeven).
double piecesToBeatBreakeven(double expected, double breakeven, double confidence, double power);

// The pieces, before rounding up, that read a response of `expected` within `margin`
// either way at the two-sided confidence.
double piecesForPrecision(double expected, double margin, double confidence);

// The pieces per cell, before rounding up, that tell `expected` from `other` (two equal
// cells, two-sided at the confidence, with the power; the pooled variance under the
// null).
double piecesPerCellVersus(double expected, double other, double confidence, double power);

} // namespace responda
