/*
 * Selects a picture by scanning the tiers in order, so bounds must ascend for the tightest one to
 * win.
 */
#include "console/figure_tiers.hpp"

namespace responda {

std::string_view pictureFor(std::span<const Tier> tiers, Figure value) {
    for (const Tier& tier : tiers) {
        if (value.value() <= tier.bound) {
            return tier.picture;
        }
    }
    // Needs a non-empty table; NaN, which fails each comparison, ends here.
    return tiers.back().picture;
}

void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure value) {
    printTiered(sink, tiers, value, value);
}

void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure chooser, Figure shown) {
    sink.printPicture(pictureFor(tiers, chooser), shown);
}

} // namespace responda
