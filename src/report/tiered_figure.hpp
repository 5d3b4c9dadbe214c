#pragma once

// A figure whose template depends on its size and on the report's destination. Tiers
// the same on both destinations go through printTiered directly.

#include "console/figure_tiers.hpp"
#include "report/report_sink.hpp"

#include <span>

namespace responda {

struct DestinationTiers {
    std::span<const Tier> printer;
    std::span<const Tier> file;

    std::span<const Tier> of(const ReportSink& sink) const {
        return sink.toPrinter() ? printer : file;
    }
};

inline void writeTiered(ReportSink& sink, const DestinationTiers& tiers, Figure value) {
    printTiered(sink, tiers.of(sink), value);
}

// A figure through the template that another figure's tier picks.
inline void writeTiered(ReportSink& sink, const DestinationTiers& tiers, Figure chooser,
                        Figure shown) {
    printTiered(sink, tiers.of(sink), chooser, shown);
}

} // namespace responda
