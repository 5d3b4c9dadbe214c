#pragma once

// The report of a mailing analysis: the results screen restated line by line, with
// the printer's narrower templates and the file's wider ones.

#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"
#include "report/report_sink.hpp"
#include "session/screen_state.hpp"

namespace responda {

// The one figure the report works out itself: the gross sales, as the results
// screen does at the same point. No paid orders at all is a calculation failure.
void prepareMailingReport(const OfferEntry& entry, AnalysisResults& results,
                          const ScreenState& screen, ReportDestination destination);

void writeMailingReport(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                        const ScreenState& screen);

} // namespace responda
