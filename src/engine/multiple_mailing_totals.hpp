#pragma once

// The arithmetic of Multiple Mailing Analysis: adding one mailing to the running
// totals, and turning the totals into the figures of one large mailing.

#include "engine/evaluation.hpp"
#include "model/business_defaults.hpp"
#include "model/codes.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

// The number of orders basis; any other basis is the percent response.
bool isNumberBasis(EntryBasis basis);

// A mailing's returned and paid orders as percents of its orders, the rest unpaid.
struct OrderShares {
    Figure returnPct, paidPct, unpaidPct;
};
OrderShares sharesOfOrders(Figure returnedOrders, Figure paidOrders, Figure orders);
// The orders a percent response of a mailing's pieces brought.
Figure ordersAtResponse(Figure responsePct, Figure pieces);
// The paid share of a mailing's dollars, a fraction, from its unpaid and returned percents.
Figure paidFractionOfDollars(Figure unpaidPct, Figure returnPct);

// The mailing just entered (its answers, and the totals of the earlier ones in
// m.multiple) added to the totals, with the paid share the totals show.
MailingTotals addMailingToTotals(const MailingAnalysis& m, EntryBasis basis);

// The totals so far become the totals of the mailings before the next one; the paid
// percent is kept as a fraction from here on.
struct CarriedTotals {
    MultipleMailingFigures multiple;
    Figure paidRatePct;
};
CarriedTotals carryTotals(const MultipleMailingFigures& totals, Figure quantityMailed,
                          Figure grossSales);

// The totals become the offer and result figures the computation works on. On the
// percent basis the totals bring gross sales of their own, which the evaluations of
// the analysis then keep: the answer says whether they do.
GrossSales handOffTotals(MailingAnalysis& m, const BusinessDefaults& defaults, EntryBasis basis);

} // namespace responda
