#pragma once

// The one set of working figures every analysis computes on. Every figure is a
// float; counts of pieces and orders keep their fractions.

#include "core/figure.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/offer_entry.hpp"

namespace responda {

// The offer as entered and what the engine found.
struct MailingAnalysis : OfferEntry, AnalysisResults {};

// Keeps what the engine works out for the analysis' own records.
void keepResults(MailingAnalysis& m, const BreakevenSolve& solve);
void keepResults(MailingAnalysis& m, const EvaluationRun& run);
void keepResults(MailingAnalysis& m, const CardShares& shares);

template <typename Compute> void keepComputed(MailingAnalysis& m, Compute compute) {
    keepComputedWith([&](const auto& run) { keepResults(m, run); }, compute);
}

// The reset of every return to the main menu; figures not named keep their values. The
// screens' own state starts afresh too.
void resetForMainMenu(MailingAnalysis& m, const BusinessDefaults& defaults);

} // namespace responda
