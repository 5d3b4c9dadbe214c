#pragma once

// Magnitude-tiered pictures: a figure takes the template of the first bound it does
// not exceed, so small numbers are not padded. The last tier of every table has no
// bound and serves every larger figure.

#include "console/line_sink.hpp"
#include "core/figure.hpp"

#include <limits>
#include <span>
#include <string_view>

namespace responda {

struct Tier {
    float bound;
    std::string_view picture;
};

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

std::string_view pictureFor(std::span<const Tier> tiers, Figure value);
// The figure through the picture of its tier.
void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure value);
// A figure through the picture that another figure's tier picks.
void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure chooser, Figure shown);

} // namespace responda
