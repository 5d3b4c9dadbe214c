#pragma once

// Lines of the evaluation at a response that the mailing results screen and the mailing
// report both write, word for word. Where the report's templates differ by destination,
// the caller names the tiers.

#include "console/figure_tiers.hpp"
#include "console/line_sink.hpp"
#include "model/analysis_results.hpp"

#include <span>

namespace responda {

// The gross sales, then the paid orders and the paid response, and an empty line.
void printGrossSalesAndPaidOrders(LineSink& sink, const AnalysisResults& results,
                                  std::span<const Tier> grossSales,
                                  std::span<const Tier> paidOrders);
// After an empty line: the paid revenue and the total costs.
void printRevenueAndCosts(LineSink& sink, const AnalysisResults& results,
                          std::span<const Tier> paidRevenue, std::span<const Tier> totalCosts);
// The media cost of an initial and of a paid order, then the profit or loss per paid
// order with the R.O.I.
void printPerOrderLines(LineSink& sink, const AnalysisResults& results);

} // namespace responda
