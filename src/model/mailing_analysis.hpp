#pragma once

// The one set of working figures every analysis computes on. Every figure is a
// float; counts of pieces and orders keep their fractions.

#include "core/figure.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/offer_entry.hpp"
#include "model/space_ad_figures.hpp"

namespace responda {

// The offer as entered and what the engine found, with the figures of the space ad.
struct MailingAnalysis : OfferEntry, AnalysisResults {
    SpaceAdFigures spaceAd;
};

// What the reorder analysis works out: its figures, and the paid orders it counts the
// reorder dollars as when the ad had none.
struct ReorderRun {
    ReorderFigures reorder;
    Figure paidOrders;
};

// Keeps what the engine works out for the analysis' own records.
void keepResults(MailingAnalysis& m, const BreakevenSolve& solve);
void keepResults(MailingAnalysis& m, const EvaluationRun& run);
void keepResults(MailingAnalysis& m, const CardShares& shares);
void keepResults(MailingAnalysis& m, const ReorderRun& run);

template <typename Compute> void keepComputed(MailingAnalysis& m, Compute compute) {
    keepComputedWith([&](const auto& run) { keepResults(m, run); }, compute);
}

// A space ad that seeks inquiries instead of sales.
bool isInquiryAd(const MailingAnalysis& m);

// The reset of every return to the main menu; figures not named keep their values. The
// screens' own state starts afresh too.
void resetForMainMenu(MailingAnalysis& m, const BusinessDefaults& defaults);

} // namespace responda
