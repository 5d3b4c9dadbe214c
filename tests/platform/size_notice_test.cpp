#include "platform/size_notice.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace responda {
namespace {

using Lines = std::vector<std::string>;

struct FittedNotice {
    int columns;
    int rows;
    int top;
    int indent;
    Lines lines;
};

void PrintTo(const FittedNotice& notice, std::ostream* out) {
    *out << notice.columns << "x" << notice.rows;
}

const FittedNotice fittedNotices[] = {
    // The usual default window, or a tmux pane that lost a row to its status line.
    {80,
     24,
     1,
     2,
     {"RESPONDA needs 80 columns by 25 rows; this window is 80 by 24.", "",
      "Make the window larger, or give it 25 rows in the terminal's settings. Under",
      "tmux the status line takes a row: tmux set status off gives it back. Before",
      "RESPONDA starts, resize -s 25 80 asks an xterm for the size.", "", "Ctrl+C ends RESPONDA."}},
    // Margins and an empty line give way; every word stays.
    {40,
     10,
     0,
     0,
     {"RESPONDA needs 80 columns by 25 rows;", "this window is 40 by 10.", "",
      "Make the window larger, or give it 25", "rows in the terminal's settings. Under",
      "tmux the status line takes a row: tmux", "set status off gives it back. Before",
      "RESPONDA starts, resize -s 25 80 asks an", "xterm for the size.", "Ctrl+C ends RESPONDA."}},
    // What is wrong, then the remedy that matters most.
    {30,
     6,
     0,
     0,
     {"RESPONDA needs 80 columns by", "25 rows; this window is", "30 by 6.",
      "Make the window larger, or", "give it 25 rows in the", "terminal's settings."}},
    // A remedy too long for the room gives way to a shorter sentence.
    {30,
     5,
     0,
     0,
     {"RESPONDA needs 80 columns by", "25 rows; this window is", "30 by 5.", "",
      "Ctrl+C ends RESPONDA."}},
    // Shorter words for the sizes.
    {20, 3, 0, 0, {"RESPONDA needs", "80x25; this window", "is 20x3."}},
    {12, 2, 0, 0, {"Needs 80x25,", "has 12x2."}},
    // No room for a whole word: the beginning, cut.
    {5, 3, 0, 0, {"Needs", "80x25", ", has"}},
    {1, 1, 0, 0, {"N"}},
    {100, 1, 0, 0, {"RESPONDA needs 80 columns by 25 rows; this window is 100 by 1."}},
};

class SizeNotices : public ::testing::TestWithParam<FittedNotice> {};

TEST_P(SizeNotices, FitTheWindowWithWhatIsWrongFirst) {
    const FittedNotice& expected = GetParam();
    const SizeNotice notice = sizeNotice(expected.columns, expected.rows);
    EXPECT_EQ(notice.top, expected.top);
    EXPECT_EQ(notice.indent, expected.indent);
    EXPECT_EQ(notice.text, expected.lines);
}

INSTANTIATE_TEST_SUITE_P(Windows, SizeNotices, ::testing::ValuesIn(fittedNotices),
                         [](const ::testing::TestParamInfo<FittedNotice>& window) {
                             return std::to_string(window.param.columns) + "x" +
                                    std::to_string(window.param.rows);
                         });

std::string words(const Lines& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string word; in >> word;) {
            joined += word + " ";
        }
    }
    return joined;
}

// Whatever the window, the notice stays inside it, and from 12 columns and 2 rows up
// it names both sizes.
TEST(SizeNotice, StaysInsideEveryWindowTooSmallAndNamesBothSizes) {
    for (int columns = 1; columns <= 120; ++columns) {
        for (int rows = 1; rows <= (columns < 80 ? 40 : 24); ++rows) {
            const SizeNotice notice = sizeNotice(columns, rows);
            SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
            ASSERT_FALSE(notice.text.empty());
            EXPECT_LE(notice.top + std::ssize(notice.text), rows);
            for (const std::string& line : notice.text) {
                EXPECT_LE(notice.indent + std::ssize(line), columns) << line;
            }
            if (columns >= 12 && rows >= 2) {
                const std::string told = words(notice.text);
                const std::string has = std::to_string(columns) + " by " + std::to_string(rows);
                const bool inFull = told.find("80 columns by 25 rows;") != std::string::npos &&
                                    told.find(has + ".") != std::string::npos;
                const bool inShort = told.find("80x25") != std::string::npos &&
                                     told.find(std::to_string(columns) + "x" +
                                               std::to_string(rows) + ".") != std::string::npos;
                EXPECT_TRUE(inFull || inShort) << told;
            }
        }
    }
}

// With rows enough, however narrow the window, no word is lost or cut.
TEST(SizeNotice, ATallNarrowWindowGetsEveryWord) {
    for (const int columns : {60, 36, 20, 12}) {
        std::string whole = words(fittedNotices[0].lines);
        whole.replace(whole.find("80 by 24."), 9, std::to_string(columns) + " by 60.");
        EXPECT_EQ(words(sizeNotice(columns, 60).text), whole) << columns;
    }
}

} // namespace
} // namespace responda
