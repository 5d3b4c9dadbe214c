#pragma once

// The 80x25 console as the program sees it: the single source of truth for what is
// on the screen. Terminals only mirror it; tests read it back row by row.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace responda {

// One column of the screen packed in four bytes, so that a clear or a write touches
// half the memory of separate fields: the character (21 bits hold all of Unicode), the
// foreground and background (5 bits each, room for the console's 16 colours) and
// whether it is the second column of a character two columns wide, which the cell
// before holds.
class Cell {
  public:
    constexpr Cell() = default;
    constexpr Cell(wchar_t ch, std::uint8_t foreground, std::uint8_t background,
                   bool rightHalf = false)
        : bits_((static_cast<std::uint32_t>(ch) & CharacterMask) |
                (static_cast<std::uint32_t>(foreground & ColourMask) << ForegroundShift) |
                (static_cast<std::uint32_t>(background & ColourMask) << BackgroundShift) |
                (rightHalf ? RightHalfBit : 0U)) {}

    wchar_t ch() const { return static_cast<wchar_t>(bits_ & CharacterMask); }
    std::uint8_t foreground() const { return colour(ForegroundShift); }
    std::uint8_t background() const { return colour(BackgroundShift); }
    bool rightHalf() const { return (bits_ & RightHalfBit) != 0; }

    friend bool operator==(Cell, Cell) = default;

  private:
    static constexpr std::uint32_t CharacterMask = 0x1F'FFFF;
    static constexpr std::uint32_t ColourMask = 0x1F;
    static constexpr int ForegroundShift = 21;
    static constexpr int BackgroundShift = 26;
    static constexpr std::uint32_t RightHalfBit = 1U << 31;

    std::uint8_t colour(int shift) const {
        return static_cast<std::uint8_t>((bits_ >> shift) & ColourMask);
    }

    std::uint32_t bits_ = L' ' | 7U << ForegroundShift; // a blank, white on black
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

    // Inline: the terminal reads every cell of every screen it draws.
    const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
    // The row's characters in the locale's encoding, each once however wide.
    std::string rowText(int row) const;
    std::vector<std::string> rowTexts() const;

  private:
    // Writes the ASCII characters the text starts with; returns how many there are.
    std::size_t writeAscii(std::string_view text);
    void writeWide(wchar_t ch, int columns);
    // Cells of the cursor's row from `first` on, or up to `last`, are being written: the
    // other half of a wide character cut by that edge becomes a blank.
    void releaseLeftOf(int first);
    void releaseRightOf(int last);
    void scrollUp();
    static constexpr std::size_t index(int row, int column) {
        return static_cast<std::size_t>((row - 1) * Columns + column - 1);
    }
    Cell* rowCells(int row) { return &cells_[index(row, 1)]; }

    // One flat array, row after row: a clear is then a single fill, which the compiler
    // turns into wide stores (it leaves a fill of nested arrays a cell at a time).
    std::array<Cell, Rows * Columns> cells_{};
    int row_ = 1;
    int column_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    std::uint64_t scrolls_ = 0;
};

} // namespace responda
