#pragma once

// Reorder analysis: what the ad's paid customers bring on later reorders, added to the
// ad's own result.

#include "core/failed_part_way.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/space_ad_figures.hpp"

namespace responda {

// What the reorder analysis works out: its figures, and the paid orders it counts the
// reorder dollars as when the ad had none.
struct ReorderRun {
    ReorderFigures reorder;
    Figure paidOrders;
};

// From the reorder dollars just entered and the netProfit, profitMagnitude and
// paidOrders of the ad's last evaluation. The figures it does not work out stay as in
// `reorder` (the breakeven sales while the loss is covered); a failure part way carries
// the figures as far as it came.
ReorderRun reorderOf(const ReorderFigures& reorder, const Evaluation& ad,
                     const BusinessDefaults& defaults);

// Whether the ad's loss, if any, is covered once the reorders' profit is added.
bool reorderCoversLoss(const ReorderFigures& reorder, const Evaluation& ad);

} // namespace responda
