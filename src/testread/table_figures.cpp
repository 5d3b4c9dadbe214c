#include "testread/table_figures.hpp"

#include "testread/test_statistics.hpp"

namespace responda {

ProbabilityTable probabilityTable(const TableRequest& request, const TestOffer& offer) {
    const std::optional<double> toBeat = responseToBeat(offer, request.falloff.pct);
    ProbabilityTable table;
    for (const std::uint64_t pieces : request.mailed) {
        const double mailed = static_cast<double>(pieces);
        std::vector<double>& row = table.cells.emplace_back();
        for (const TypedPercent& response : request.responses) {
            const ResponsePosterior posterior(mailed * response.fraction(), mailed);
            row.push_back(toBeat ? posterior.probabilityAbove(*toBeat) : 0.0);
        }
    }
    return table;
}

} // namespace responda
