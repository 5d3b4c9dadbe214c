#pragma once

// The practitioners' probability table made for one offer: for each number of pieces
// tested and each response observed, the chance that the rollout beats the breakeven.

#include "testread/test_offer.hpp"
#include "testread/test_request.hpp"

#include <vector>

namespace responda {

struct ProbabilityTable {
    // cells[row][column]: a row per number of pieces, a column per response.
    std::vector<std::vector<double>> cells;
};

// A test of N pieces at a response of r percent counts N x r / 100 orders, a fraction
// of an order included, so that each column is exactly the response it heads.
ProbabilityTable probabilityTable(const TableRequest& request, const TestOffer& offer);

} // namespace responda
