#include "platform/size_notice.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace responda {
namespace {

std::string words(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string word; in >> word;) {
            joined += word + " ";
        }
    }
    return joined;
}

TEST(SizeNotice, NamesWhatIsNeededAndWhatTheWindowHasAndHowToGetRoom) {
    const std::vector<std::string> expected = {
        "RESPONDA needs 80 columns by 25 rows; this window is 80 by 24.",
        "",
        "Make the window larger, or give it 25 rows in the terminal's settings. Under",
        "tmux the status line takes a row: tmux set status off gives it back. Before",
        "RESPONDA starts, resize -s 25 80 asks an xterm for the size.",
        "",
        "Ctrl+C ends RESPONDA.",
    };
    EXPECT_EQ(sizeNoticeLines(80, 24, 76), expected);
}

// However narrow the window, every line fits it and no word is lost; only a word wider
// than the window is cut.
TEST(SizeNotice, WrapsAtBlanksToTheWindowsWidth) {
    const std::string whole = words(sizeNoticeLines(40, 10, 1000));
    for (const int width : {36, 20, 12}) {
        const std::vector<std::string> lines = sizeNoticeLines(40, 10, width);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << line;
        }
        EXPECT_EQ(words(lines), whole) << width;
    }
    const std::vector<std::string> cut = sizeNoticeLines(4, 3, 5);
    EXPECT_EQ(cut.front(), "RESPO");
    EXPECT_EQ(cut[1], "NDA");
    EXPECT_TRUE(sizeNoticeLines(1, 1, 0).empty());
}

} // namespace
} // namespace responda
