/*
 * Prints the lines in order, moving the cursor first only for a positive row; otherwise column is
 * ignored.
 */
#include "console/screen_page.hpp"

namespace responda {

void printPage(Console& console, std::span<const PageLine> lines) {
    for (const PageLine& line : lines) {
        if (line.row > 0) {
            console.locate(line.row, line.column);
        }
        console.printLine(line.text);
    }
}

} // namespace responda
