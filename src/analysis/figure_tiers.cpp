/*
 * Picks a figure's picture by size and prints the figure through it.
 */
#include "analysis/figure_tiers.hpp"

namespace responda {

std::string_view pictureFor(std::span<const Tier> tiers, Figure value) {
    for (const Tier& tier : tiers) {
        if (value.value() <= tier.bound) {
            return tier.picture;
        }
    }
    // Reached when no bound holds, as for NaN; an empty table is not allowed.
    return tiers.back().picture;
}

void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure value) {
    sink.printPicture(pictureFor(tiers, value), value);
}

} // namespace responda
