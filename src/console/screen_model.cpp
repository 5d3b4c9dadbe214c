#include "console/screen_model.hpp"

#include "console/characters.hpp"

#include <algorithm>

namespace responda {

void ScreenModel::setColours(std::uint8_t foreground, std::uint8_t background) {
    foreground_ = foreground;
    background_ = background;
}

void ScreenModel::clear() {
    // One blank row copied 25 times: every screen starts with a clear.
    std::array<Cell, Columns> blankRow;
    blankRow.fill(Cell{' ', foreground_, background_});
    cells_.fill(blankRow);
    row_ = 1;
    column_ = 1;
}

void ScreenModel::locate(int row, int column) {
    row_ = std::clamp(row, 1, Rows);
    column_ = std::clamp(column, 1, Columns);
}

void ScreenModel::write(std::string_view text) {
    while (!text.empty()) {
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
            ++ascii;
        }
        if (ascii > 0) {
            writeAscii(text.substr(0, ascii));
            text.remove_prefix(ascii);
            continue;
        }
        const TextCharacter next = firstCharacter(text);
        const int columns = shownColumns(next.code);
        writeWide(columns > 0 ? next.code : L'?', columns > 0 ? columns : 1);
        text.remove_prefix(next.length);
    }
}

void ScreenModel::writeAscii(std::string_view text) {
    // Row by row: the cells up to column 80, then the wrap.
    while (!text.empty()) {
        if (column_ > Columns) {
            endLine();
        }
        const auto room = static_cast<std::size_t>(Columns - column_ + 1);
        const auto span = text.substr(0, room);
        releaseSpan(column_, column_ + static_cast<int>(span.size()) - 1);
        Cell* cell = &cells_[row_ - 1][column_ - 1];
        for (char ch : span) {
            *cell++ = Cell{static_cast<unsigned char>(ch), foreground_, background_};
        }
        column_ += static_cast<int>(span.size());
        text.remove_prefix(span.size());
    }
}

void ScreenModel::writeWide(wchar_t ch, int columns) {
    if (column_ + columns - 1 > Columns) {
        if (column_ <= Columns) {
            writeAscii(" ");
        }
        endLine();
    }
    releaseSpan(column_, column_ + columns - 1);
    Cell* cell = &cells_[row_ - 1][column_ - 1];
    cell[0] = Cell{ch, foreground_, background_};
    if (columns == 2) {
        cell[1] = Cell{L' ', foreground_, background_, true};
    }
    column_ += columns;
}

void ScreenModel::releaseSpan(int first, int last) {
    auto& cells = cells_[row_ - 1];
    if (cells[first - 1].rightHalf && first > 1) {
        cells[first - 2].ch = L' ';
    }
    if (last < Columns && cells[last].rightHalf) {
        cells[last].rightHalf = false;
    }
}

void ScreenModel::writeFitted(std::string_view text) {
    const int length = textColumns(text);
    if (column_ != 1 && column_ + length - 1 > Columns) {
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
    if (column_ <= Columns) {
        releaseSpan(column_, Columns);
    }
    for (int column = column_; column <= Columns; ++column) {
        cells_[row_ - 1][column - 1] = Cell{' ', foreground_, background_};
    }
}

std::string ScreenModel::rowText(int row) const {
    std::string text;
    text.reserve(Columns);
    for (const Cell& c : cells_[row - 1]) {
        if (!c.rightHalf) {
            appendCharacter(text, c.ch);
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
    for (int r = 0; r + 1 < ScrollBottom; ++r) {
        cells_[r] = cells_[r + 1];
    }
    cells_[ScrollBottom - 1].fill(Cell{' ', foreground_, background_});
    ++scrolls_;
}

} // namespace responda
