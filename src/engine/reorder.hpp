#pragma once

// Reorder analysis: what the ad's paid customers bring on later reorders, added to the
// ad's own result.

#include "model/business_defaults.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

// From reorderDollars and the last evaluation's netProfit, profitMagnitude and
// paidOrders; a failure part way carries the figures as far as it came.
ReorderRun reorderOf(const MailingAnalysis& m, const BusinessDefaults& defaults);

// Whether the ad's loss, if any, is covered once the reorders' profit is added.
bool reorderCoversLoss(const MailingAnalysis& m);

} // namespace responda
