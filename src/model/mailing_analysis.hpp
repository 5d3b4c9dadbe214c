#pragma once

// The one set of working figures every analysis computes on. Every figure is a
// float; counts of pieces and orders keep their fractions.

#include "core/failed_part_way.hpp"
#include "core/figure.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"

namespace responda {

struct MailingAnalysis {
    // Offer and cost figures.
    Figure quantityMailed;
    Figure costPerThousand;
    Figure mediaCost;
    Figure sellingPrice;
    Figure fulfillmentCost;
    Figure collectionCost;
    Figure returnOrderCost;
    Figure unpaidOrderCost;
    Figure marginPerOrder;
    Figure unpaidRatePct;
    Figure returnRatePct;
    Figure paidRatePct;
    Figure unpaidReturnedPct;
    Figure cardSalesShare;   // fraction; 0 stands for the default until the user sets it
    Figure cardPremiumShare; // fraction; 0 stands for the default until the user sets it
    Figure cardSalesPctSet;
    Figure cardPremiumPctSet;

    // Figures entered or worked out from the user's results.
    Figure ordersReceived;
    Figure paidOrdersEntered;
    Figure returnedOrderCount;
    Figure amountPaid;
    Figure dollarsOrdered;
    Figure dollarsReturned;
    Figure paidDollarPct;
    Figure grossSales;
    Figure restoreUnpaidPct;
    Figure restoreReturnPct;

    // Response figures.
    Figure responsePct;
    Figure typedResponsePct;
    Figure actualResponsePct;
    Figure lastResponsePct;
    Figure targetCostPerCustomer;

    // What the solve found, and what the evaluation found at responsePct; the paid
    // rate of whichever ran last is paidRatePct above.
    SolverFigures breakeven;
    Evaluation evaluation;
    Figure priceBelowFulfillment;
};

// A solve's and an evaluation's results kept in the working figures, which keep the
// paid rate once for both.
void keepResults(MailingAnalysis& m, const BreakevenSolve& solve);
void keepResults(MailingAnalysis& m, const EvaluationRun& run);
void keepResults(MailingAnalysis& m, const CardShares& shares);

// Keeps what `compute` returns, or, when it fails part way, what it came to before the
// failure goes on.
template <typename Compute> void keepComputed(MailingAnalysis& m, Compute compute) {
    keepComputedWith([&](const auto& results) { keepResults(m, results); }, compute);
}

// Both the unpaid and the returned rate at zero.
bool noUnpaidsOrReturns(const MailingAnalysis& m);

// The reset of every return to the main menu; figures not named keep their values. The
// screens' own state starts afresh too.
void resetForMainMenu(MailingAnalysis& m, const BusinessDefaults& defaults);

} // namespace responda
