/*
 * Filters a text down to one console line, counting only the characters it keeps, so dropped
 * control characters take nothing from the width.
 */
#include "report/printer_said.hpp"

namespace responda {

namespace {
constexpr std::size_t LineWidth = 79;

bool isControl(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    return code < ' ' || code == 0x7f;
}
} // namespace

std::string printerSaidLine(std::string_view said) {
    std::string line;
    // Without a newline find gives npos, and substr then takes the whole text.
    for (char ch : said.substr(0, said.find('\n'))) {
        if (line.size() == LineWidth) {
            break;
        }
        if (!isControl(ch)) {
            line.push_back(ch);
        }
    }
    return line;
}

} // namespace responda
