#pragma once

// The practitioners' probability table made for one offer: for each number of pieces
// tested and each response observed, the chance that the rollout beats the breakeven.

#include "testread/test_offer.hpp"
#include "testread/test_request.hpp"

#include <cstddef>
#include <optional>

namespace responda {

// Each cell is worked out when it is asked for, so that a table of any size takes no
// memory of its own. A test of N pieces at a response of r percent counts N x r / 100
// orders, a fraction of an order included, so that each column is exactly the response
// it heads.
class ProbabilityTable {
  public:
    // Both are kept by reference.
    ProbabilityTable(const TableRequest& request, const TestOffer& offer);

    // The chance for the row's number of pieces and the column's response.
    double cell(std::size_t row, std::size_t column) const;

  private:
    const TableRequest& request_;
    std::optional<double> toBeat_;
};

} // namespace responda
