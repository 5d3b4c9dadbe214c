#include "report/report_layout.hpp"

#include "report/mailing_report.hpp"
#include "report/report_heading.hpp"
#include "report/space_ad_report.hpp"

namespace responda {

void writeWholeReport(ReportSink& sink, MailingAnalysis& m, const SpaceAdFigures& ad,
                      const ScreenState& screen, ReportLayout layout, std::string_view heading,
                      Figure headingTabColumn) {
    writeHeadingBlock(sink, heading, headingTabColumn);
    if (layout == ReportLayout::SpaceAd) {
        prepareSpaceAdReport(m, ad, screen);
        writeSpaceAdReport(sink, m, ad, screen);
    } else {
        prepareMailingReport(m, m, screen, sink.destination());
        writeMailingReport(sink, m, m, screen);
    }
}

} // namespace responda
