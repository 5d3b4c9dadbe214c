/*
 * Writes the heading block, then lets the chosen layout prepare its figures before writing them.
 * Preparing changes the caller's analysis, and a failure at that step leaves just the heading
 * block in the sink.
 */
#include "report/report_layout.hpp"

#include "report/mailing_report.hpp"
#include "report/report_heading.hpp"
#include "report/space_ad_report.hpp"

namespace responda {

void writeWholeReport(ReportSink& sink, MailingAnalysis& m, ReportLayout layout,
                      std::string_view heading, Figure headingTabColumn) {
    writeHeadingBlock(sink, heading, headingTabColumn);
    if (layout == ReportLayout::SpaceAd) {
        prepareSpaceAdReport(m);
        writeSpaceAdReport(sink, m);
    } else {
        prepareMailingReport(m, sink.destination());
        writeMailingReport(sink, m);
    }
}

} // namespace responda
