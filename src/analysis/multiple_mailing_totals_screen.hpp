#pragma once

// The running totals after each mailing; it also carries them over as the totals of
// the mailings before the next one.

#include "model/mailing_analysis.hpp"
#include "console/console.hpp"

namespace responda {

void showMailingTotals(Console& console, MailingAnalysis& m);

} // namespace responda
