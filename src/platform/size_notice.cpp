#include "platform/size_notice.hpp"

#include "console/screen_model.hpp"

#include <algorithm>
#include <string_view>

namespace responda {

namespace {

// Paragraphs after the first; an empty one leaves an empty line.
constexpr const char* HowToGetRoom[] = {
    "",
    "Make the window larger, or give it 25 rows in the terminal's settings. Under "
    "tmux the status line takes a row: tmux set status off gives it back. Before "
    "RESPONDA starts, resize -s 25 80 asks an xterm for the size.",
    "",
    "Ctrl+C ends RESPONDA.",
};

// The paragraph's words, as the blanks between them part them.
std::vector<std::string> wordsOf(std::string_view paragraph) {
    constexpr std::string_view Blanks = " \t\n";
    std::vector<std::string> words;
    for (std::size_t start = paragraph.find_first_not_of(Blanks); start != std::string_view::npos;
         start = paragraph.find_first_not_of(Blanks, start)) {
        const std::size_t end = std::min(paragraph.find_first_of(Blanks, start), paragraph.size());
        words.emplace_back(paragraph.substr(start, end - start));
        start = end;
    }
    return words;
}

void wrapInto(std::vector<std::string>& lines, const std::string& paragraph, std::size_t width) {
    std::string line;
    for (std::string word : wordsOf(paragraph)) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        for (; word.size() > width; word.erase(0, width)) {
            lines.push_back(word.substr(0, width));
        }
        line += (line.empty() ? "" : " ") + word;
    }
    lines.push_back(line);
}

} // namespace

std::vector<std::string> sizeNoticeLines(int columns, int rows, int width) {
    std::vector<std::string> lines;
    if (width < 1) {
        return lines;
    }
    const std::string needed = "RESPONDA needs " + std::to_string(ScreenModel::Columns) +
                               " columns by " + std::to_string(ScreenModel::Rows) +
                               " rows; this window is " + std::to_string(columns) + " by " +
                               std::to_string(rows) + ".";
    wrapInto(lines, needed, static_cast<std::size_t>(width));
    for (const char* paragraph : HowToGetRoom) {
        wrapInto(lines, paragraph, static_cast<std::size_t>(width));
    }
    return lines;
}

} // namespace responda
