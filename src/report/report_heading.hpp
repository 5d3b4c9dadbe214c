#pragma once

// The block every report starts with: two blank lines, the heading centred on
// column 39, one blank line.

#include "core/figure.hpp"
#include "report/report_sink.hpp"

#include <string_view>

namespace responda {

// 39 less half the heading's length, in single precision; the sink rounds it.
Figure headingTabColumn(std::string_view heading);

void writeHeadingBlock(ReportSink& sink, std::string_view heading, Figure tabColumn);

} // namespace responda
