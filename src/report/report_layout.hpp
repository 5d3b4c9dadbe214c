#pragma once

// A whole report in memory: the heading block, then the analysis in its own layout.

#include "core/figure.hpp"
#include "model/analysis_results.hpp"
#include "model/offer_entry.hpp"
#include "model/space_ad_figures.hpp"
#include "report/report_sink.hpp"
#include "session/screen_state.hpp"

#include <string_view>

namespace responda {

enum class ReportLayout { Mailing, SpaceAd };

// Brings the figures the layout writes up to date, then writes the report into the
// sink. A calculation failure leaves in the sink what was written before it.
void writeWholeReport(ReportSink& sink, const OfferEntry& entry, AnalysisResults& results,
                      const SpaceAdFigures& ad, const ScreenState& screen, ReportLayout layout,
                      std::string_view heading, Figure headingTabColumn);

} // namespace responda
