#pragma once

// The running totals after each mailing; it also carries them over as the totals of
// the mailings before the next one.

#include "console/console.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

void showMailingTotals(Console& console, MailingAnalysis& m);

} // namespace responda
