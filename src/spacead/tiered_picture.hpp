#pragma once

// A figure through the picture its tier table picks, by itself or by another figure.

#include "analysis/figure_tiers.hpp"
#include "console/line_sink.hpp"

namespace responda {

inline void printTiered(LineSink& out, std::span<const Tier> tiers, Figure chooser, Figure shown) {
    out.printPicture(pictureFor(tiers, chooser), shown);
}

inline void printTiered(LineSink& out, std::span<const Tier> tiers, Figure value) {
    printTiered(out, tiers, value, value);
}

} // namespace responda
