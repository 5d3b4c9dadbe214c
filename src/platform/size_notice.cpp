#include "platform/size_notice.hpp"

#include "console/screen_model.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace responda {

namespace {

// A sentence and the paragraph it is shown in; the notice has three.
struct Sentence {
    int paragraph;
    std::string text;
};
constexpr int Paragraphs = 3;

// After what is wrong, most needed first: a sentence of less use gives way first.
// Those of one paragraph stand here in the order they are read.
const std::array<Sentence, 4> HowToGetRoom = {{
    {1, "Make the window larger, or give it 25 rows in the terminal's settings."},
    {2, "Ctrl+C ends RESPONDA."},
    {1, "Under tmux the status line takes a row: tmux set status off gives it back."},
    {1, "Before RESPONDA starts, resize -s 25 80 asks an xterm for the size."},
}};

// Written between words that a line must not part, a size's number and what it
// counts; shown as a blank.
constexpr char Unparted = '_';

// What is wrong, from the fullest words to the shortest; the '_' are Unparted.
std::array<std::string, 3> whatIsWrong(int columns, int rows) {
    const std::string neededColumns = std::to_string(ScreenModel::Columns);
    const std::string neededRows = std::to_string(ScreenModel::Rows);
    const std::string haveColumns = std::to_string(columns);
    const std::string haveRows = std::to_string(rows);
    return {"RESPONDA needs " + neededColumns + "_columns by " + neededRows +
                "_rows; this window is " + haveColumns + "_by_" + haveRows + ".",
            "RESPONDA needs " + neededColumns + "x" + neededRows + "; this window is " +
                haveColumns + "x" + haveRows + ".",
            "Needs " + neededColumns + "x" + neededRows + ", has " + haveColumns + "x" + haveRows +
                "."};
}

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

// A word longer than the width is cut.
void wrapInto(std::vector<std::string>& lines, const std::string& paragraph, std::size_t width) {
    const std::size_t first = lines.size();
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
    for (auto added = lines.begin() + static_cast<std::ptrdiff_t>(first); added != lines.end();
         ++added) {
        std::replace(added->begin(), added->end(), Unparted, ' ');
    }
}

struct Style {
    int top;
    int indent;     // on either side
    int emptyLines; // how many gaps between paragraphs get one, the first first
};
constexpr Style Roomy{1, 2, Paragraphs};

// The sentences in the style, or nothing where they would not fit the window without
// a word cut.
std::optional<SizeNotice> laidOut(const Style& style, int columns, int rows,
                                  const std::vector<Sentence>& chosen) {
    const int width = columns - 2 * style.indent;
    SizeNotice notice{style.top, style.indent, {}};
    int gaps = 0;
    for (int paragraph = 0; paragraph < Paragraphs; ++paragraph) {
        std::string text;
        for (const Sentence& sentence : chosen) {
            if (sentence.paragraph == paragraph) {
                text += (text.empty() ? "" : " ") + sentence.text;
            }
        }
        const std::vector<std::string> words = wordsOf(text);
        if (std::any_of(words.begin(), words.end(),
                        [&](const std::string& word) { return std::ssize(word) > width; })) {
            return std::nullopt;
        }
        if (words.empty()) {
            continue;
        }
        if (!notice.text.empty() && gaps++ < style.emptyLines) {
            notice.text.emplace_back();
        }
        wrapInto(notice.text, text, static_cast<std::size_t>(width));
    }
    if (notice.top + std::ssize(notice.text) > rows) {
        return std::nullopt;
    }
    return notice;
}

// No margins, what is wrong in those words and as much else as fits, most needed
// first; then the rows left part the paragraphs.
std::optional<SizeNotice> asMuchAsFits(const std::string& wrong, int columns, int rows) {
    constexpr Style Tight{0, 0, 0};
    std::vector<Sentence> chosen{{0, wrong}};
    if (!laidOut(Tight, columns, rows, chosen)) {
        return std::nullopt;
    }
    for (const Sentence& more : HowToGetRoom) {
        chosen.push_back(more);
        if (!laidOut(Tight, columns, rows, chosen)) {
            chosen.pop_back();
        }
    }
    for (int emptyLines = Paragraphs - 1; emptyLines > 0; --emptyLines) {
        if (auto notice = laidOut({0, 0, emptyLines}, columns, rows, chosen)) {
            return notice;
        }
    }
    return laidOut(Tight, columns, rows, chosen);
}

} // namespace

SizeNotice sizeNotice(int columns, int rows) {
    if (columns < 1 || rows < 1) {
        return {};
    }
    const std::array<std::string, 3> wrong = whatIsWrong(columns, rows);
    std::vector<Sentence> whole{{0, wrong.front()}};
    whole.insert(whole.end(), HowToGetRoom.begin(), HowToGetRoom.end());
    if (auto notice = laidOut(Roomy, columns, rows, whole)) {
        return *notice;
    }
    for (const std::string& words : wrong) {
        if (auto notice = asMuchAsFits(words, columns, rows)) {
            return *notice;
        }
    }
    // Not even that fits whole: its beginning, cut to the window.
    SizeNotice cut;
    wrapInto(cut.text, wrong.back(), static_cast<std::size_t>(columns));
    cut.text.resize(std::min(cut.text.size(), static_cast<std::size_t>(rows)));
    return cut;
}

} // namespace responda
