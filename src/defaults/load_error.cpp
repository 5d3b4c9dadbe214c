#include "defaults/load_error.hpp"

#include <array>

namespace responda {

namespace {

constexpr std::array<std::string_view, 4> loadErrorLines{
    "  RESPONDA encountered an error while trying to read your default variables.",
    " For example, you may have used a dollar sign when entering dollar amounts.",
    "",
    "Re-start program and try again.",
};

// The message may be written over the question list: what is left of each row
// would run on after the text.
void printOverPage(Console& console, std::string_view text) {
    console.print(text);
    console.eraseToEndOfRow();
    console.endLine();
}

} // namespace

void showLoadError(Session& session, std::string_view failure,
                   std::span<const std::string> moreLines) {
    Console& console = session.console;
    console.locate(5, 5);
    for (std::string_view line : loadErrorLines) {
        printOverPage(console, line);
    }
    printOverPage(console, failure);
    for (const std::string& line : moreLines) {
        printOverPage(console, line);
    }
    session.exitStatus = 1;
}

} // namespace responda
