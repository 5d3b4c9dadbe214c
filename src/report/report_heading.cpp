/*
 * Centres a heading by column and writes the block around it: 20 characters give 39 - 10 = 29, and
 * 75 give 1.5, which tabTo rounds to 2.
 */
#include "report/report_heading.hpp"

namespace responda {

namespace {
constexpr int CentreColumn = 39;
}

Figure headingTabColumn(std::string_view heading) {
    const Figure headingLength = static_cast<int>(heading.size());
    const Figure halfHeadingLength = Ext(headingLength) / 2;
    return Ext(CentreColumn) - halfHeadingLength;
}

void writeHeadingBlock(ReportSink& sink, std::string_view heading, Figure tabColumn) {
    sink.endLine();
    sink.endLine();
    sink.tabTo(tabColumn);
    sink.writeText(heading);
    sink.endLine();
    sink.endLine();
}

} // namespace responda
