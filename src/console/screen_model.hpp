#pragma once

// The 80x25 console as the program sees it: the single source of truth for what is
// on the screen. Terminals only mirror it; tests read it back row by row.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace responda {

struct Cell {
    char ch = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
};

class ScreenModel {
  public:
    static constexpr int Rows = 25;
    static constexpr int Columns = 80;
    static constexpr int ScrollBottom = 24; // rows 1 to 24 scroll; row 25 stays put

    void setColours(std::uint8_t foreground, std::uint8_t background);
    // Fills every cell with blanks in the current colours; cursor to row 1, column 1.
    void clear();
    void locate(int row, int column);

    // Writes the characters at the cursor; past column 80 the text continues at
    // column 1 of the next row.
    void write(std::string_view text);
    // A literal text or plain number: if it would run past column 80 (and the
    // cursor is not at column 1) the line is ended first.
    void writeFitted(std::string_view text);
    // Cursor to column 1 of the next row; on row 24 or 25, rows 1 to 24 scroll up.
    void endLine();
    // Blanks in the current colours from the cursor to column 80; the cursor stays.
    void eraseToEndOfRow();

    int row() const { return row_; }
    // 81 right after a character was written in column 80: the wrap happens with
    // the next character, so a line of exactly 80 characters ends without a blank row.
    int column() const { return column_; }
    std::uint64_t scrollCount() const { return scrolls_; }

    const Cell& cell(int row, int column) const;
    std::string rowText(int row) const;
    std::vector<std::string> rowTexts() const;

  private:
    void scrollUp();

    std::array<std::array<Cell, Columns>, Rows> cells_{};
    int row_ = 1;
    int column_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    std::uint64_t scrolls_ = 0;
};

} // namespace responda
