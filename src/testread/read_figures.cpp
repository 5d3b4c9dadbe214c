/*
 * Reads a test mailing in two ways: a Wilson interval for the response seen, and a posterior from
 * which the probability and the rollout's responses are drawn. readTest settles the probability of
 * beating the breakeven first, and rolloutOf derives the risk of a loss from it.
 */
#include "testread/read_figures.hpp"

namespace responda {

namespace {

double asDouble(std::uint64_t count) {
    return static_cast<double>(count);
}

RolloutFigures rolloutOf(const ReadRequest& request, const TestOffer& offer,
                         const ResponsePosterior& posterior, double probabilityAbove) {
    const std::uint64_t pieces = *request.rollout;
    // Holds the fall-off and the change to percent in one factor: at a fall-off of 10 percent it
    // is 90, and a mean of 0.02 becomes 1.8 percent.
    const double kept = 100.0 * (1.0 - request.falloff.fraction());
    const double confidence = request.confidence.fraction();
    RolloutFigures r;
    r.pieces = pieces;
    r.mediaCost = mailingOf(offer, pieces).mediaCost;
    r.expectedResponsePct = posterior.mean() * kept;
    // What lies outside the confidence is split between both ends: 0.95 gives the quantiles at
    // 0.025 and 0.975.
    r.lowResponsePct = posterior.quantile((1.0 - confidence) / 2.0) * kept;
    r.highResponsePct = posterior.quantile((1.0 + confidence) / 2.0) * kept;
    // Profit is linear in the response, so the profit at the mean response is the
    // expected profit, and a loss is a response below the breakeven.
    r.expectedProfit = profitAt(offer, pieces, r.expectedResponsePct);
    r.profitLow = profitAt(offer, pieces, r.lowResponsePct);
    r.profitHigh = profitAt(offer, pieces, r.highResponsePct);
    r.probabilityOfLoss = 1.0 - probabilityAbove;
    return r;
}

} // namespace

ReadFigures readTest(const ReadRequest& request, const TestOffer& offer) {
    const double orders = asDouble(request.orders);
    const double mailed = asDouble(request.mailed);
    const Interval interval = wilsonInterval(orders, mailed, request.confidence.fraction());
    const ResponsePosterior posterior(orders, mailed);
    const std::optional<double> toBeat = responseToBeat(offer, request.falloff.pct);

    ReadFigures figures;
    figures.observedPct = 100.0 * orders / mailed;
    figures.intervalPct = {100.0 * interval.low, 100.0 * interval.high};
    // Without a response to beat the probability is 0, which makes a rollout's probability of loss
    // 1.
    figures.probabilityAboveBreakeven = toBeat ? posterior.probabilityAbove(*toBeat) : 0.0;
    if (request.rollout) {
        figures.rollout = rolloutOf(request, offer, posterior, figures.probabilityAboveBreakeven);
    }
    return figures;
}

} // namespace responda
