#include "console/screen_text.hpp"

#include "console/characters.hpp"

namespace responda {

wchar_t displayable(wchar_t ch) {
    return shownColumns(ch) > 0 ? ch : L'?';
}

std::string plainScreenText(const ScreenModel& screen) {
    std::string text;
    std::size_t kept = 0; // length of text up to the last row that is not empty
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        std::string line;
        for (int column = 1; column <= ScreenModel::Columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (!cell.rightHalf) {
                appendCharacter(line, displayable(cell.ch));
            }
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
        if (!line.empty()) {
            kept = text.size();
        }
    }
    text.resize(kept);
    return text;
}

} // namespace responda
