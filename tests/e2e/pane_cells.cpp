/*
 * Turns a terminal capture with escape sequences into rows of cells. One pass over the bytes keeps
 * a current pen: a colour sequence is split into numbers that change the pen, and a printed byte
 * becomes a cell with a copy of it. Other escape sequences are skipped without leaving a cell, so
 * a cell's place in its row is its column on the screen.
 */
#include "e2e/pane_cells.hpp"

#include <cstddef>

namespace responda::e2e {

namespace {

std::vector<int> parameters(const std::string& text) {
    // Starting from one zero makes an empty text a reset: "ESC[m" gives {0}, just as "ESC[0m"
    // does. "1;31" gives {1, 31}.
    std::vector<int> values{0};
    for (char ch : text) {
        if (ch == ';' || ch == ':') {
            values.push_back(0);
        } else if (ch >= '0' && ch <= '9') {
            values.back() = values.back() * 10 + (ch - '0');
        }
    }
    return values;
}

// An extended colour (38 or 48): "5;n" or "2;r;g;b". Moves i to its last value.
int extendedColour(const std::vector<int>& values, std::size_t& i) {
    if (i + 2 < values.size() && values[i + 1] == 5) {
        i += 2;
        return values[i];
    }
    // This may carry i past the end when the list is cut short; the caller's loop then simply
    // stops.
    if (i + 1 < values.size() && values[i + 1] == 2) {
        i += 4;
    }
    return PaneCell::OtherColour;
}

void applySgr(const std::string& text, PaneCell& pen) {
    const std::vector<int> values = parameters(text);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v == 0) {
            pen = PaneCell{};
        } else if (v == 1) {
            pen.bold = true;
        } else if (v == 22) {
            pen.bold = false;
        } else if (v >= 30 && v <= 37) {
            pen.foreground = v - 30;
        } else if (v == 38) {
            pen.foreground = extendedColour(values, i);
        } else if (v == 39) {
            pen.foreground = PaneCell::DefaultColour;
        } else if (v >= 40 && v <= 47) {
            pen.background = v - 40;
        } else if (v == 48) {
            pen.background = extendedColour(values, i);
        } else if (v == 49) {
            pen.background = PaneCell::DefaultColour;
        } else if (v >= 90 && v <= 97) {
            // The bright colours follow the eight plain ones: 92 becomes 92 - 90 + 8 = 10.
            pen.foreground = v - 90 + 8;
        } else if (v >= 100 && v <= 107) {
            pen.background = v - 100 + 8;
        }
    }
}

} // namespace

std::vector<PaneRow> paneCells(const std::string& capture) {
    std::vector<PaneRow> rows(1);
    PaneCell pen;
    for (std::size_t i = 0; i < capture.size(); ++i) {
        const char ch = capture[i];
        if (ch == '\n') {
            rows.emplace_back();
        } else if (ch == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
            const std::size_t end = capture.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                          "abcdefghijklmnopqrstuvwxyz",
                                                          i + 2);
            // A sequence without its final letter runs to the end of the capture, so no text can
            // follow it.
            if (end == std::string::npos) {
                break;
            }
            if (capture[end] == 'm') {
                applySgr(capture.substr(i + 2, end - i - 2), pen);
            }
            // The loop's own step then moves past the final letter.
            i = end;
        } else if (ch == '\x1b') {
            i += 2; // a character set choice such as ESC ( B
        } else {
            PaneCell cell = pen;
            cell.ch = ch;
            rows.back().push_back(cell);
        }
    }
    // A line end opens a new row at once, so "a\n" has made two rows here and the empty second one
    // is dropped.
    if (!capture.empty() && capture.back() == '\n') {
        rows.pop_back(); // the row after the last line end
    }
    return rows;
}

std::string rowText(const PaneRow& row) {
    std::string text;
    for (const PaneCell& cell : row) {
        text.push_back(cell.ch);
    }
    return text;
}

} // namespace responda::e2e
