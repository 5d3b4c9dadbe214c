#include "report/report_heading.hpp"

#include "console/characters.hpp"

namespace responda {

namespace {
constexpr int CentreColumn = 39;
}

Figure headingTabColumn(std::string_view heading) {
    // Centred by the columns it takes, whatever bytes its letters need.
    const Figure headingLength = textColumns(heading);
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
