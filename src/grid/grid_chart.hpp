#pragma once

// The grid drawn: the figure up the side, the responses or orders along the bottom,
// one line a column marked with its own letter, the zero line with each column's
// breakeven on it, and a legend. Braille dots under a UTF-8 locale, letters otherwise.

#include "grid/grid.hpp"

#include <string>
#include <string_view>

namespace responda {

enum class ChartCharacters { Ascii, Unicode };

// One mark a column, in the lines and the legend; a chart has at most as many columns.
inline constexpr std::string_view ChartMarkers =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The letter that marks the column of this index, below ChartMarkers.size().
char chartMarker(std::size_t column);

std::string renderChart(const Grid& grid, int width, ChartCharacters characters);

} // namespace responda
