/*
 * Draws a computed grid as one block of text, ending with a legend and, when there are some,
 * breakeven notes. renderChart first takes the span of the figures, because the length of the axis
 * labels decides the left margin and so the room for the plot. Scale then turns values into dots
 * and Canvas turns dots into character cells; the two must agree on the number of dots. Drawing
 * order matters: the columns' lines go first, the zero line fills the cells left empty, and the
 * breakeven marks go over both. The canvas is read row by row after that, and the horizontal axis,
 * its name and the legend are added below.
 */
#include "grid/grid_chart.hpp"

#include "core/picture.hpp"
#include "grid/grid_csv.hpp"
#include "grid/grid_table.hpp"
#include "grid/grid_text.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace responda {

namespace {

// Rows of text in the plot whatever the width; under Unicode that makes 60 dot rows, otherwise 15.
constexpr int PlotRows = 15;
// The plot keeps this many columns even when the width asked for leaves less, so a chart can come
// out wider than asked.
constexpr int NarrowestPlot = 10;

// The characters of the frame, in one set or the other.
struct Frame {
    // Each piece fills one cell on the screen but may take several bytes in UTF-8, hence strings
    // and not chars.
    std::string_view side, tick, corner, bottom, bottomTick, zero;
};
constexpr Frame AsciiFrame{"|", "+", "+", "-", "+", "-"};
constexpr Frame UnicodeFrame{"│", "┤", "└", "─", "┬", "┄"};

// Encodes one code point in one to three bytes, which covers values up to 0xFFFF and so the
// braille block. For 0x2801 the three bytes are 0xE2, 0xA0, 0x81.
std::string utf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return text;
}

// The plot area: a letter or a frame piece per cell, and under Unicode the braille dots
// of the lines, two across and four down a cell.
class Canvas {
  public:
    Canvas(int rows, int columns, ChartCharacters characters)
        : rows_(rows), columns_(columns), braille_(characters == ChartCharacters::Unicode),
          glyphs_(static_cast<std::size_t>(rows * columns)),
          dots_(static_cast<std::size_t>(rows * columns), 0) {}

    // Dots are the unit of Scale and of line(), cells the unit of put() and underlay(). rowOfDot
    // and columnOfDot lead from the first to the second, and without braille the two units are the
    // same.
    int dotsAcross() const { return columns_ * (braille_ ? 2 : 1); }
    int dotsDown() const { return rows_ * (braille_ ? 4 : 1); }
    int rowOfDot(int y) const { return braille_ ? y / 4 : y; }
    int columnOfDot(int x) const { return braille_ ? x / 2 : x; }

    // Dots outside the plot are dropped. In ASCII a later line replaces the letter of an earlier
    // one in a shared cell; in braille the dots of both are kept together and the marker is not
    // used.
    void dot(int x, int y, char marker) {
        if (x < 0 || y < 0 || x >= dotsAcross() || y >= dotsDown()) {
            return;
        }
        if (!braille_) {
            put(y, x, std::string(1, marker));
            return;
        }
        // Braille dot numbers: 1 2 3 7 down the left, 4 5 6 8 down the right.
        constexpr std::uint8_t bits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
        // Dot x 3, y 6 falls in cell row 1, column 1, at right column, third dot down, so bit 0x20
        // is set.
        dots_[index(y / 4, x / 2)] |= bits[x % 2][y % 4];
    }

    // Bresenham's line in whole numbers, both ends included and in any direction. From (0,0) to
    // (2,1) it sets (0,0), (1,1) and (2,1).
    void line(int x0, int y0, int x1, int y1, char marker) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        for (int error = dx + dy;;) {
            dot(x0, y0, marker);
            if (x0 == x1 && y0 == y1) {
                return;
            }
            // Taken once before either step, so that both tests see the same error and a step can
            // be diagonal.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

    // Replaces whatever glyph the cell has, and since rowText prefers glyphs, hides braille dots
    // there too. This is how a breakeven mark shows on top of a line.
    void put(int row, int column, std::string glyph) {
        if (row >= 0 && column >= 0 && row < rows_ && column < columns_) {
            glyphs_[index(row, column)] = std::move(glyph);
        }
    }
    // A frame piece goes only where nothing is drawn.
    void underlay(int row, int column, std::string_view glyph) {
        // Unlike put(), this does not check the range: the row and column must lie in the plot.
        const std::size_t at = index(row, column);
        if (glyphs_[at].empty() && dots_[at] == 0) {
            glyphs_[at] = glyph;
        }
    }

    // The result has one glyph a cell, but its size in bytes can be larger than the number of
    // columns.
    std::string rowText(int row) const {
        std::string text;
        for (int column = 0; column < columns_; ++column) {
            const std::size_t at = index(row, column);
            if (!glyphs_[at].empty()) {
                text += glyphs_[at];
            } else if (dots_[at] != 0) {
                text += utf8(0x2800 + dots_[at]);
            } else {
                text.push_back(' ');
            }
        }
        return text;
    }

  private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row * columns_ + column);
    }

    int rows_, columns_;
    bool braille_;
    // Row after row; an empty string means no glyph in the cell.
    std::vector<std::string> glyphs_;
    std::vector<std::uint8_t> dots_;
};

// The letters a to z, whose capitals no line is drawn with.
constexpr std::size_t SmallLetters = 26;

// With 3 columns in ASCII, the line of c has its breakeven marked C. The subtraction holds because
// the marker is a small letter whenever there are at most 26 columns.
char breakevenMarker(std::size_t column, std::size_t columns, ChartCharacters characters) {
    const char marker = chartMarker(column);
    if (characters == ChartCharacters::Unicode || columns > SmallLetters) {
        return marker;
    }
    // Among the letters of the lines themselves the capital stands out; past 26 columns
    // the capitals are lines' letters too, and each breakeven takes its line's own.
    return static_cast<char>(marker - 'a' + 'A');
}

// The span of values drawn: always with 0 in it, so the zero line shows.
struct Span {
    double low, high;
};

struct Scale {
    Span x, y;
    int across, down; // dots

    // The lowest value lands on dot 0 and the highest on the last dot, across - 1. With 0.5 to 3
    // over 20 dots, 1.0 gives 0.5 / 2.5 * 19 = 3.8, so dot 4. A single row value has no span to
    // divide by and goes in the middle.
    int xDot(double value) const {
        if (x.high == x.low) {
            return across / 2;
        }
        return static_cast<int>(std::lround((value - x.low) / (x.high - x.low) * (across - 1)));
    }
    // Dots count from the top, so the highest value is at 0. The division relies on ySpan never
    // returning an empty span.
    int yDot(double value) const {
        return static_cast<int>(std::lround((y.high - value) / (y.high - y.low) * (down - 1)));
    }
};

Span ySpan(const Grid& grid) {
    Span span{0.0, 0.0};
    for (const GridColumn& column : grid.columns) {
        for (const std::optional<float>& cell : column.cells) {
            if (cell) {
                span.low = std::min(span.low, static_cast<double>(*cell));
                span.high = std::max(span.high, static_cast<double>(*cell));
            }
        }
    }
    // As 0 is in the span from the start, equal ends mean that both are 0; the span becomes 0 to
    // 1.
    if (span.high == span.low) {
        span.high = span.low + 1.0;
    }
    return span;
}

Span xSpan(const Grid& grid) {
    // The rows may be in any order, so the ends are searched for. There must be at least one row,
    // since both iterators are dereferenced.
    const auto [least, most] = std::minmax_element(
        grid.rows.begin(), grid.rows.end(),
        [](const ListedValue& a, const ListedValue& b) { return a.value < b.value; });
    return {least->value, most->value};
}

// The profit is labelled in whole dollars, the smaller money figures with cents, and R.O.I. with
// one decimal.
std::string axisLabel(GridFigure figure, double value) {
    const auto v = static_cast<float>(value);
    switch (figure) {
    case GridFigure::Profit:
        break;
    case GridFigure::PerOrder:
    case GridFigure::CostPerOrder:
    case GridFigure::ProfitPerThousand:
        return fittedPicture("$$###,###.##", v);
    case GridFigure::Roi:
        return fixedDecimals(v, 1) + "%";
    }
    return fittedPicture("$$###,###,###", v);
}

std::string_view caption(const Grid& grid) {
    switch (grid.figure) {
    case GridFigure::Profit:
        return grid.analysis == OfferAnalysis::QuickCheck ? "Profit or loss of the mailing"
                                                          : "Profit or loss of the ad";
    case GridFigure::Roi:
        return "R.O.I. percent (a loss below 0)";
    case GridFigure::PerOrder:
        return "Profit per paid order";
    case GridFigure::CostPerOrder:
        return "Cost per paid order";
    case GridFigure::ProfitPerThousand:
        return "Profit per thousand pieces";
    }
    return {};
}

// One column's line through its cells in the order of the rows' values; a failed cell
// breaks it. The dot row where it ends on the right, if anywhere.
std::optional<int> drawColumn(Canvas& canvas, const Scale& scale, const Grid& grid,
                              const GridColumn& column, char marker) {
    // Indices are sorted instead of the rows, because a row's position is also the position of its
    // cell in the column. Equal values keep the order in which they were listed.
    std::vector<std::size_t> order(grid.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return grid.rows[a].value < grid.rows[b].value;
    });
    std::optional<std::pair<int, int>> last;
    std::optional<int> end;
    for (std::size_t i : order) {
        const std::optional<float>& cell = column.cells[i];
        if (!cell) {
            // With no previous point the next good cell starts a new stroke with a single dot.
            // Cells 10, failed, 20, 30 give a dot at 10 and a line from 20 to 30; the end stays
            // that of the last good cell.
            last.reset();
            continue;
        }
        const std::pair<int, int> here{scale.xDot(grid.rows[i].value), scale.yDot(*cell)};
        if (last) {
            canvas.line(last->first, last->second, here.first, here.second, marker);
        } else {
            canvas.dot(here.first, here.second, marker);
        }
        last = here;
        end = here.second;
    }
    return end;
}

// The state is tested first, so the value counts only for a breakeven that is reached. Both ends
// of the row span are on the chart.
bool onTheChart(const Scale& scale, const ColumnBreakeven& breakeven) {
    return breakeven.state == BreakevenCase::Reached && breakeven.value >= scale.x.low &&
           breakeven.value <= scale.x.high;
}

std::string legendLine(const Grid& grid, const Scale& scale, const GridColumn& column, char marker,
                       char breakevenMark) {
    std::string line = " ";
    line.push_back(marker);
    line += "  " + shownHeading(grid.analysis, grid.across, column.heading.value);
    line += "   breakeven " + shownBreakeven(grid.analysis, column.breakeven);
    if (column.breakeven.state == BreakevenCase::Reached) {
        line += grid.analysis == OfferAnalysis::QuickCheck ? " percent" : " orders";
        if (onTheChart(scale, column.breakeven)) {
            line += ", marked ";
            line.push_back(breakevenMark);
        } else {
            line += " (off the chart)";
        }
    }
    return line + "\n";
}

// The rows' values under the axis: the first and the last, and between them as many
// as fit with two blanks apart.
std::string tickLine(const Grid& grid, const Scale& scale, const Canvas& canvas, int margin,
                     std::string& axis, const Frame& frame) {
    // The cell of the last dot, plus one, gives back the plot's width in cells in both character
    // sets.
    const int columns = canvas.columnOfDot(scale.across - 1) + 1;
    std::string labels(static_cast<std::size_t>(columns), ' ');
    std::vector<bool> ticked(static_cast<std::size_t>(columns), false);
    std::vector<std::pair<int, int>> taken;
    // Centres the label under its value, shifted inward at the edges, and gives up if it would
    // come closer than two blanks to one already placed. Beside a label in columns 0 to 2, the
    // next may start at 5 but not at 4. The tick is set just for labels that are placed, at the
    // value's own column.
    auto place = [&](const ListedValue& value) {
        const int at = canvas.columnOfDot(scale.xDot(value.value));
        const int size = static_cast<int>(value.text.size());
        const int start = std::clamp(at - size / 2, 0, std::max(columns - size, 0));
        for (const auto& [from, to] : taken) {
            if (start < to + 2 && start + size + 2 > from) {
                return;
            }
        }
        taken.emplace_back(start, start + size);
        labels.replace(static_cast<std::size_t>(start), value.text.size(), value.text);
        ticked[static_cast<std::size_t>(at)] = true;
    };
    const auto [least, most] = std::minmax_element(
        grid.rows.begin(), grid.rows.end(),
        [](const ListedValue& a, const ListedValue& b) { return a.value < b.value; });
    // The two ends claim their room before the rest. The loop below meets them again, and they are
    // refused there because they overlap themselves.
    place(*least);
    place(*most);
    for (const ListedValue& row : grid.rows) {
        place(row);
    }
    axis = std::string(static_cast<std::size_t>(margin), ' ') + std::string(frame.corner);
    for (int column = 0; column < columns; ++column) {
        axis += ticked[static_cast<std::size_t>(column)] ? frame.bottomTick : frame.bottom;
    }
    labels.erase(labels.find_last_not_of(' ') + 1);
    // One blank more than the margin, to stand for the axis corner, keeps labels and ticks in
    // line.
    return std::string(static_cast<std::size_t>(margin + 1), ' ') + labels;
}

} // namespace

// An index past the last marker throws std::out_of_range.
char chartMarker(std::size_t column) {
    return ChartMarkers.at(column);
}

std::string renderChart(const Grid& grid, int width, ChartCharacters characters) {
    const Frame& frame = characters == ChartCharacters::Unicode ? UnicodeFrame : AsciiFrame;
    const Span y = ySpan(grid);
    std::vector<std::string> labels(PlotRows);
    const std::string top = axisLabel(grid.figure, y.high);
    const std::string bottom = axisLabel(grid.figure, y.low);
    const std::string zero = axisLabel(grid.figure, 0.0);
    // The widest of the three labels used, so the padding computed for a row below cannot go
    // negative.
    const int margin = static_cast<int>(std::max({top.size(), bottom.size(), zero.size()}));
    // The label, the side, the plot, a blank and the letters at the lines' ends.
    const int plotColumns = std::max(width - margin - 3, NarrowestPlot);

    Canvas canvas(PlotRows, plotColumns, characters);
    const Scale scale{xSpan(grid), y, canvas.dotsAcross(), canvas.dotsDown()};
    const int zeroRow = canvas.rowOfDot(scale.yDot(0.0));
    std::vector<char> ends(PlotRows, ' ');
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        if (const std::optional<int> row =
                drawColumn(canvas, scale, grid, grid.columns[c], chartMarker(c))) {
            // When two lines end in the same text row, the letter of the later column stays.
            ends[static_cast<std::size_t>(canvas.rowOfDot(*row))] = chartMarker(c);
        }
    }
    for (int column = 0; column < plotColumns; ++column) {
        canvas.underlay(zeroRow, column, frame.zero);
    }
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        const ColumnBreakeven& breakeven = grid.columns[c].breakeven;
        if (onTheChart(scale, breakeven)) {
            canvas.put(zeroRow, canvas.columnOfDot(scale.xDot(breakeven.value)),
                       std::string(1, breakevenMarker(c, grid.columns.size(), characters)));
        }
    }
    // The zero label is written last and wins a shared row. With figures from -1 to 100 in ASCII,
    // 0 falls at 100 / 101 * 14 = 13.9, so row 14, and the bottom row reads zero.
    labels[0] = top;
    labels[static_cast<std::size_t>(PlotRows - 1)] = bottom;
    labels[static_cast<std::size_t>(zeroRow)] = zero;

    std::string chart = std::string(caption(grid)) + "\n";
    for (int row = 0; row < PlotRows; ++row) {
        const std::string& label = labels[static_cast<std::size_t>(row)];
        std::string line(static_cast<std::size_t>(margin) - label.size(), ' ');
        line += label;
        line += label.empty() ? frame.side : frame.tick;
        line += canvas.rowText(row);
        line += " ";
        line.push_back(ends[static_cast<std::size_t>(row)]);
        line.erase(line.find_last_not_of(' ') + 1);
        chart += line + "\n";
    }
    std::string axis;
    const std::string ticks = tickLine(grid, scale, canvas, margin, axis, frame);
    chart += axis + "\n" + ticks + "\n";
    const std::string_view name = rowAxisName(grid.analysis);
    // Sets the axis name flush with the right edge of the plot, or at the left when it is too long
    // for that.
    chart += std::string(static_cast<std::size_t>(
                             std::max(margin + 1 + plotColumns - static_cast<int>(name.size()), 0)),
                         ' ') +
             std::string(name) + "\n\n";
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        chart += legendLine(grid, scale, grid.columns[c], chartMarker(c),
                            breakevenMarker(c, grid.columns.size(), characters));
    }
    const std::string notes = breakevenNotes(grid, width);
    return notes.empty() ? chart : chart + "\n" + notes;
}

} // namespace responda
