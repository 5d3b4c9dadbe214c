#pragma once

// The arithmetic of Multiple Mailing Analysis: adding one mailing to the running
// totals, and turning the totals into the figures of one large mailing.

#include "engine/evaluation.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/codes.hpp"
#include "model/multiple_mailing_figures.hpp"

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

// The mailings so far as one large mailing.
struct LargeMailing {
    Figure quantityMailed, costPerThousand, grossSales, typedResponsePct;
    Figure unpaidRatePct, returnRatePct, paidDollarPct; // of the dollars
};

// What adding one mailing works out: the totals with it (its paid orders worked out on
// the percent basis), and the one large mailing they make so far.
struct MailingTotals {
    MultipleMailingFigures multiple;
    LargeMailing mailing;
};
// The mailing just entered, on top of the totals of the earlier ones, both in
// `entered`, added to the totals.
MailingTotals addMailingToTotals(const MultipleMailingFigures& entered, EntryBasis basis);
// The entry and the results with the one large mailing, as the analysis goes on with it.
WorkingFigures withLargeMailing(const WorkingFigures& before, const LargeMailing& large);

// The totals so far become the totals of the mailings before the next one.
struct CarriedTotals {
    MultipleMailingFigures multiple;
    Figure paidRatePct;
};
CarriedTotals carryTotals(const MultipleMailingFigures& totals, Figure quantityMailed,
                          Figure grossSales);

// What the hand-off reads besides the totals: the large mailing as the last addition
// left it, the collection cost, and what the last evaluation of the run left.
struct HandOffInputs {
    Figure quantityMailed{}, costPerThousand{}, unpaidRatePct{}, returnRatePct{};
    Figure collectionCost{};
    Figure paidRevenue{}, initialOrders{};
};

// The totals as the offer and result figures the computation works on.
struct HandedOffTotals {
    MultipleMailingFigures multiple; // the running totals cleared for the next visit
    Figure mediaCost, ordersReceived, paidOrdersEntered, amountPaid, returnedOrderCount;
    Figure grossSales, sellingPrice, actualResponsePct;
    Figure paidDollarPct, paidRatePct, unpaidReturnedPct;
    Figure unpaidRatePct, returnRatePct, restoreUnpaidPct, restoreReturnPct;
    Figure fulfillmentCost, unpaidOrderCost, marginPerOrder;
    // Kept on the percent basis: the evaluations of the analysis keep these gross sales,
    // and the paid orders entered are the evaluation's paid orders too.
    GrossSales grossSalesKind = GrossSales::Computed;
};
HandedOffTotals handOffTotals(const MultipleMailingFigures& totals, const HandOffInputs& in,
                              const BusinessDefaults& defaults, EntryBasis basis);

// The hand-off from the entry and the results as the visit left them: the running totals
// cleared for the next visit, the entry and the results the computation goes on with, and
// whether its evaluations keep the gross sales handed over.
struct HandOff {
    MultipleMailingFigures multiple;
    WorkingFigures working;
    GrossSales grossSalesKind = GrossSales::Computed;
};
HandOff handOffToAnalysis(const MultipleMailingFigures& totals, const WorkingFigures& before,
                          const BusinessDefaults& defaults, EntryBasis basis);

} // namespace responda
