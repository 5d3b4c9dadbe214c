#pragma once

// The test a mailing needs: its pieces for the goal asked, and what such a test brings
// and costs at the expected response.

#include "testread/test_offer.hpp"
#include "testread/test_request.hpp"

#include <stdexcept>
#include <string>

namespace responda {

// No test can serve the plan asked (the expected response does not beat the breakeven,
// or the test would be larger than any mailing): the sentence that says why, naming the
// option.
class PlanRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PlanFigures {
    double exactPieces = 0.0; // the formula's, before rounding up
    std::uint64_t pieces = 0; // per cell with Versus
    double expectedOrders = 0.0;
    Figure testCost; // in the mail
    Figure expectedProfit;
};

// Throws PlanRefused, or CalculationFailure when the engine's arithmetic fails.
PlanFigures planTest(const PlanRequest& request, const TestOffer& offer);

} // namespace responda
