#pragma once

// The relations between the offer figures that hold whenever the computation reads
// them. Each brings one figure up to date from the others, worked out as written.

#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/offer_entry.hpp"

namespace responda {

// A percent as typed as the fraction the figures keep, and a fraction as the percent
// shown.
Figure fractionOfPercent(Figure percent);
Figure percentOfFraction(Figure fraction);

// The fulfillment cost as the default share of the price.
Figure fulfillmentCostFromPrice(Figure sellingPrice, const BusinessDefaults& defaults);
// Gross sales worked back from the paid revenue and the paid rate.
Figure grossSalesFromPaidRevenue(Figure paidRevenue, Figure paidRatePct);

// The breakeven's initial and paid orders as the mailing's results state them: worked
// out again from the breakeven response, the paid orders from the initial orders before
// these are raised to at least one.
struct BreakevenCountsShown {
    Figure orders, paidOrders;
};
BreakevenCountsShown breakevenCountsShown(Figure breakevenResponsePct, Figure quantityMailed,
                                          Figure paidRatePct);
// The solve's figures with those counts in place of its own.
SolverFigures withBreakevenCountsShown(const SolverFigures& breakeven, Figure quantityMailed,
                                       Figure paidRatePct);

// pieces / 1000 × costPerThousand
Figure mediaCostOf(Figure pieces, Figure costPerThousand);
// The unpaid order's cost with one collection cost swapped for another, each step
// stored as it is worked out: the old one taken off, then the new one added.
Figure unpaidOrderCostWithCollection(Figure unpaidOrderCost, Figure oldCollectionCost,
                                     Figure newCollectionCost);
// sellingPrice − fulfillmentCost
Figure marginPerOrderOf(Figure sellingPrice, Figure fulfillmentCost);
// fulfillmentCost + collectionCost
Figure unpaidOrderCostOf(Figure fulfillmentCost, Figure collectionCost);
// sellingPrice <= fulfillmentCost: no breakeven can exist.
bool priceNotAboveFulfillment(Figure sellingPrice, Figure fulfillmentCost);
// A card share or premium of 0 stands for the default until the user sets it; the
// default is taken in when a breakeven is solved, that is with the price above the
// fulfillment cost.
CardShares cardSharesOfSolve(const OfferEntry& entry, const BusinessDefaults& defaults);

} // namespace responda
