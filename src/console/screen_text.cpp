#include "console/screen_text.hpp"

#include "console/characters.hpp"

namespace responda {

wchar_t displayable(wchar_t ch) {
    return shownColumns(ch) > 0 ? ch : L'?';
}

std::string plainScreenText(const ScreenModel& screen) {
    // Built for every screen shown (to be put back on the terminal after a fault),
    // so it is written straight into one buffer, printable ASCII without a call.
    std::string text;
    text.reserve(ScreenModel::Rows * (ScreenModel::Columns + 1));
    std::size_t kept = 0; // length of text up to the last row that is not empty
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        const std::size_t rowStart = text.size();
        for (int column = 1; column <= ScreenModel::Columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (cell.rightHalf) {
                continue;
            }
            if (cell.ch >= L' ' && cell.ch <= L'~') {
                text.push_back(static_cast<char>(cell.ch));
            } else {
                appendCharacter(text, displayable(cell.ch));
            }
        }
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
