#pragma once

// A figure whose template depends on its size and on the report's destination.

#include "analysis/figure_tiers.hpp"
#include "report/report_sink.hpp"

#include <span>

namespace responda {

struct DestinationTiers {
    std::span<const Tier> printer;
    std::span<const Tier> file;
};

inline void writeTiered(ReportSink& sink, std::span<const Tier> tiers, Figure value) {
    sink.writePicture(pictureFor(tiers, value), value);
}

inline void writeTiered(ReportSink& sink, const DestinationTiers& tiers, Figure value) {
    writeTiered(sink, sink.toPrinter() ? tiers.printer : tiers.file, value);
}

} // namespace responda
