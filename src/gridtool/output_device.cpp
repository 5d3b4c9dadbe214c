#include "gridtool/output_device.hpp"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace responda {

namespace {

constexpr int StandardWidth = 80;
constexpr int NarrowestWidth = 20;
constexpr int WidestWidth = 1000;

// COLUMNS as the shells set it; anything else is ignored.
std::optional<int> columnsVariable() {
    const char* text = std::getenv("COLUMNS");
    if (text == nullptr) {
        return std::nullopt;
    }
    int width = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, width);
    if (error != std::errc() || stop != end || width < NarrowestWidth || width > WidestWidth) {
        return std::nullopt;
    }
    return width;
}

} // namespace

int outputWidth(int asked) {
    if (asked > 0) {
        return asked;
    }
    winsize size{};
    if (::isatty(STDOUT_FILENO) == 1 && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        size.ws_col > 0) {
        return size.ws_col;
    }
    return columnsVariable().value_or(StandardWidth);
}

bool localeIsUtf8() {
    // Only the character set is taken from the environment; numbers stay as they are.
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        return false;
    }
    return std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
}

} // namespace responda
