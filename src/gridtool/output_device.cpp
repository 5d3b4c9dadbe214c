#include "gridtool/output_device.hpp"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace responda {

namespace {
constexpr int StandardWidth = 80;
}

int outputWidth() {
    winsize size{};
    if (::isatty(STDOUT_FILENO) == 1 && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        size.ws_col > 0) {
        return size.ws_col;
    }
    return StandardWidth;
}

bool localeIsUtf8() {
    // Only the character set is taken from the environment; numbers stay as they are.
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        return false;
    }
    return std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
}

} // namespace responda
