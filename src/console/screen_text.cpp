#include "console/screen_text.hpp"

#include "console/characters.hpp"

#include <array>

namespace responda {

wchar_t displayable(wchar_t ch) {
    return shownColumns(ch) > 0 ? ch : L'?';
}

std::string plainScreenText(const ScreenModel& screen) {
    // Built for every screen shown (to be put back on the terminal after a fault), so
    // a row's printable ASCII is gathered in a plain array and appended in one piece.
    std::string text;
    text.reserve(ScreenModel::Rows * (ScreenModel::Columns + 1));
    std::size_t kept = 0; // length of text up to the last row that is not empty
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        const std::size_t rowStart = text.size();
        std::array<char, ScreenModel::Columns> ascii{};
        std::size_t gathered = 0;
        for (int column = 1; column <= ScreenModel::Columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (cell.rightHalf()) {
                continue;
            }
            if (cell.ch() >= L' ' && cell.ch() <= L'~') {
                ascii[gathered++] = static_cast<char>(cell.ch());
            } else {
                text.append(ascii.data(), gathered);
                gathered = 0;
                appendCharacter(text, displayable(cell.ch()));
            }
        }
        text.append(ascii.data(), gathered);
        // The row's trailing blanks go; the end of the row before stops the search.
        text.erase(text.find_last_not_of(' ') + 1);
        const bool empty = text.size() <= rowStart;
        text += '\n';
        if (!empty) {
            kept = text.size();
        }
    }
    text.resize(kept);
    return text;
}

} // namespace responda
