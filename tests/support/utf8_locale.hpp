#pragma once

// A UTF-8 locale for the characters of one test, as a user's terminal has it; the C
// locale, in which the tests otherwise run, is back after it.

#include <clocale>

namespace responda::testing {

class Utf8Locale {
  public:
    Utf8Locale() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    ~Utf8Locale() { std::setlocale(LC_CTYPE, "C"); }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
};

} // namespace responda::testing
