#pragma once

// The running totals after each mailing.

#include "console/console.hpp"
#include "engine/multiple_mailing_totals.hpp"

namespace responda {

void showMailingTotals(Console& console, const MailingTotals& totals);

} // namespace responda
