/*
 * Writes the heading block, then the body of the chosen layout, whose prepare step must come first
 * because it may change the results the write step reads.
 */
#include "report/report_layout.hpp"

#include "report/mailing_report.hpp"
#include "report/report_heading.hpp"
#include "report/space_ad_report.hpp"

namespace responda {

void writeWholeReport(ReportSink& sink, const OfferEntry& entry, AnalysisResults& results,
                      const SpaceAdFigures& ad, const ScreenState& screen, ReportLayout layout,
                      std::string_view heading, Figure headingTabColumn) {
    writeHeadingBlock(sink, heading, headingTabColumn);
    if (layout == ReportLayout::SpaceAd) {
        prepareSpaceAdReport(entry, results, ad, screen);
        writeSpaceAdReport(sink, entry, results, ad, screen);
    } else {
        // The sink's own destination is passed, so figures and lines agree.
        prepareMailingReport(entry, results, screen, sink.destination());
        writeMailingReport(sink, entry, results, screen);
    }
}

} // namespace responda
