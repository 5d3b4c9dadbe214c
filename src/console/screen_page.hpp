#pragma once

// A fixed page as data: each line is placed at its row and column and ends its
// row; a row of 0 continues on the row below the previous line.

#include "console/console.hpp"

#include <span>
#include <string_view>

namespace responda {

struct PageLine {
    int row;
    int column;
    std::string_view text;
};

void printPage(Console& console, std::span<const PageLine> lines);

} // namespace responda
