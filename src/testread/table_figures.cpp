/*
 * Gives the probability of beating the breakeven for a mailing size and a test response, with the
 * response to beat worked out once for the whole table.
 */
#include "testread/table_figures.hpp"

#include "testread/test_statistics.hpp"

namespace responda {

ProbabilityTable::ProbabilityTable(const TableRequest& request, const TestOffer& offer)
    : request_(request), toBeat_(responseToBeat(offer, request.falloff.pct)) {}

double ProbabilityTable::cell(std::size_t row, std::size_t column) const {
    if (!toBeat_) {
        return 0.0;
    }
    const double mailed = static_cast<double>(request_.mailed[row]);
    // At 2,000 mailed and 1.5 percent the posterior takes 30 orders; the product need not be
    // whole.
    const ResponsePosterior posterior(mailed * request_.responses[column].fraction(), mailed);
    return posterior.probabilityAbove(*toBeat_);
}

} // namespace responda
