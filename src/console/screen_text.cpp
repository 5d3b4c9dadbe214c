#include "console/screen_text.hpp"

namespace responda {

char displayable(char ch) {
    return ch >= ' ' && ch <= '~' ? ch : '?';
}

std::string plainScreenText(const ScreenModel& screen) {
    std::string text;
    std::size_t kept = 0; // length of text up to the last row that is not empty
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        std::string line = screen.rowText(row);
        for (char& ch : line) {
            ch = displayable(ch);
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
