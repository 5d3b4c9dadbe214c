#pragma once

// The arithmetic of Multiple Mailing Analysis: adding one mailing to the running
// totals, and turning the totals into the figures of one large mailing.

#include "engine/evaluation.hpp"
#include "model/default_values.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

// The number of orders basis; any other basis is the percent response.
bool isNumberBasis(const MailingAnalysis& m);

// Adds the mailing just entered to the totals of the earlier ones.
void addMailingToTotals(MailingAnalysis& m);

// The totals so far become the totals of the mailings before the next one; the paid
// percent is kept as a fraction from here on.
void carryTotals(MailingAnalysis& m);

// The totals become the offer and result figures the computation works on. On the
// percent basis the totals bring gross sales of their own, which the evaluations of
// the analysis then keep: the answer says whether they do.
GrossSales handOffTotals(MailingAnalysis& m, const DefaultValues& defaults);

} // namespace responda
