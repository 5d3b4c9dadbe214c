#pragma once

// The report of a space ad: the ad's results restated, with the few texts in which the
// printer and the file have always differed.

#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"
#include "model/space_ad_figures.hpp"
#include "report/report_sink.hpp"
#include "session/screen_state.hpp"

namespace responda {

// The one figure the report changes: a breakeven of a fraction of an order counts as
// one order, as on the results screen.
void prepareSpaceAdReport(const OfferEntry& entry, AnalysisResults& results,
                          const SpaceAdFigures& ad, const ScreenState& screen);

void writeSpaceAdReport(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                        const SpaceAdFigures& ad, const ScreenState& screen);

} // namespace responda
