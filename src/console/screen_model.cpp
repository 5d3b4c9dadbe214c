/*
 * Keeps a grid of coloured cells and a cursor, and turns text into cells. Writing alternates
 * between runs of ASCII and single other characters, and both paths share the cursor, the current
 * colours and the rule that a full row leaves the cursor at column 81 until more text arrives.
 * Ending a line is the one step that scrolls. Before cells are overwritten, a wide character cut
 * by either edge is released, so no half is left without its partner.
 */
#include "console/screen_model.hpp"

#include "console/characters.hpp"

#include <algorithm>

namespace responda {

void ScreenModel::setColours(std::uint8_t foreground, std::uint8_t background) {
    foreground_ = foreground;
    background_ = background;
}

void ScreenModel::clear() {
    // Every screen starts with a clear.
    cells_.fill(Cell{L' ', foreground_, background_});
    row_ = 1;
    column_ = 1;
}

// Clamping means a pending wrap (column 81) cannot be set here: asking for 81 gives 80. Only
// writing up to the edge produces it, which is why LineEditor::place rewrites its text.
void ScreenModel::locate(int row, int column) {
    row_ = std::clamp(row, 1, Rows);
    column_ = std::clamp(column, 1, Columns);
}

void ScreenModel::write(std::string_view text) {
    while (!text.empty()) {
        text.remove_prefix(writeAscii(text));
        if (text.empty()) {
            return;
        }
        const TextCharacter next = firstCharacter(text);
        const int columns = shownColumns(next.code);
        writeWide(columns > 0 ? next.code : L'?', columns > 0 ? columns : 1);
        text.remove_prefix(next.length);
    }
}

std::size_t ScreenModel::writeAscii(std::string_view text) {
    // Row by row: the cells up to column 80, then the wrap. Finding where the ASCII
    // ends in the same loop that stores the cells reads each byte once.
    const auto isAscii = [](char ch) { return static_cast<unsigned char>(ch) < 0x80; };
    const std::uint8_t foreground = foreground_;
    const std::uint8_t background = background_;
    std::size_t written = 0;
    while (written < text.size() && isAscii(text[written])) {
        if (column_ > Columns) {
            endLine();
        }
        releaseLeftOf(column_);
        Cell* cell = &cells_[index(row_, column_)];
        const char* const first = text.data() + written;
        // At column 78 with ten characters left, this pass takes three and leaves the cursor at
        // 81; the next pass ends the line and writes the other seven from column 1.
        const char* const last = first + std::min(text.size() - written,
                                                  static_cast<std::size_t>(Columns - column_ + 1));
        const char* next = first;
        for (; next != last && isAscii(*next); ++next) {
            *cell++ = Cell{static_cast<unsigned char>(*next), foreground, background};
        }
        column_ += static_cast<int>(next - first);
        written += static_cast<std::size_t>(next - first);
        releaseRightOf(column_ - 1);
    }
    return written;
}

void ScreenModel::writeWide(wchar_t ch, int columns) {
    if (column_ + columns - 1 > Columns) {
        // At column 80 a blank fills the last cell before the wrap; at 81 the row is already full
        // and only the wrap remains.
        if (column_ <= Columns) {
            writeAscii(" ");
        }
        endLine();
    }
    releaseLeftOf(column_);
    releaseRightOf(column_ + columns - 1);
    Cell* cell = &cells_[index(row_, column_)];
    cell[0] = Cell{ch, foreground_, background_};
    if (columns == 2) {
        cell[1] = Cell{L' ', foreground_, background_, true};
    }
    column_ += columns;
}

void ScreenModel::releaseLeftOf(int first) {
    Cell* cells = rowCells(row_);
    // `first` counts from 1, so cells[first - 1] is the cell at that column and cells[first - 2]
    // the wide character's own cell, blanked in its old colours.
    if (first > 1 && cells[first - 1].rightHalf()) {
        const Cell left = cells[first - 2];
        cells[first - 2] = Cell{L' ', left.foreground(), left.background()};
    }
}

void ScreenModel::releaseRightOf(int last) {
    Cell* cells = rowCells(row_);
    if (last < Columns && cells[last].rightHalf()) {
        const Cell right = cells[last];
        cells[last] = Cell{right.ch(), right.foreground(), right.background()};
    }
}

void ScreenModel::writeFitted(std::string_view text) {
    // No character takes more columns than it has bytes: a text whose bytes fit needs
    // no count of its columns.
    const auto fits = [&](std::size_t columns) {
        return column_ + static_cast<int>(columns) - 1 <= Columns;
    };
    if (column_ != 1 && !fits(text.size()) && !fits(static_cast<std::size_t>(textColumns(text)))) {
        endLine();
    }
    write(text);
}

void ScreenModel::endLine() {
    if (row_ >= ScrollBottom) {
        scrollUp();
        row_ = ScrollBottom;
    } else {
        ++row_;
    }
    column_ = 1;
}

void ScreenModel::eraseToEndOfRow() {
    // At column 81 the index would reach past this row, so a full row is left alone.
    if (column_ <= Columns) {
        releaseLeftOf(column_);
    }
    for (int column = column_; column <= Columns; ++column) {
        cells_[index(row_, column)] = Cell{' ', foreground_, background_};
    }
}

std::string ScreenModel::rowText(int row) const {
    std::string text;
    text.reserve(Columns);
    for (int column = 1; column <= Columns; ++column) {
        const Cell& c = cell(row, column);
        if (!c.rightHalf()) {
            appendCharacter(text, c.ch());
        }
    }
    return text;
}

std::vector<std::string> ScreenModel::rowTexts() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= Rows; ++r) {
        rows.push_back(rowText(r));
    }
    return rows;
}

void ScreenModel::scrollUp() {
    Cell* const top = rowCells(1);
    // Rows 2 to 24 move onto 1 to 23; the start of row 25 is only the end of the range.
    std::copy(rowCells(2), rowCells(ScrollBottom + 1), top);
    std::fill_n(rowCells(ScrollBottom), Columns, Cell{' ', foreground_, background_});
    // LineEditor compares this count before and after writing to move its starting row up with the
    // text.
    ++scrolls_;
}

} // namespace responda
