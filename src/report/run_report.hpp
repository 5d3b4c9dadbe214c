#pragma once

// The report dialogue: a heading, a destination, the report written in memory and
// handed to the printer or appended to the report file, then back to the analysis.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

inline constexpr const char* ReportFileName = "RS-REPT.TXT";

// The heading question.
Step runReport(Session& session);
// The destination question; after a printer or file fault it is asked again.
Step askReportDestination(Session& session);

} // namespace responda
