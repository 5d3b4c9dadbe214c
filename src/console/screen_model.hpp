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
    wchar_t ch = L' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    // The second column of a character two columns wide, which the cell before holds.
    bool rightHalf = false;

    friend bool operator==(const Cell&, const Cell&) = default;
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

    // Writes the characters (in the locale's encoding) at the cursor, each in as many
    // columns as it takes; past column 80 the text continues at column 1 of the next
    // row, and a character two columns wide that would start in column 80 leaves it
    // blank and starts the next row. One that cannot be shown is written as "?".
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
    // The row's characters in the locale's encoding, each once however wide.
    std::string rowText(int row) const;
    std::vector<std::string> rowTexts() const;

  private:
    void writeAscii(std::string_view text);
    void writeWide(wchar_t ch, int columns);
    // Cells first to last of the cursor's row are about to be written: the other half
    // of a wide character cut by the edge of that span becomes a blank.
    void releaseSpan(int first, int last);
    void scrollUp();

    std::array<std::array<Cell, Columns>, Rows> cells_{};
    int row_ = 1;
    int column_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    std::uint64_t scrolls_ = 0;
};

} // namespace responda
