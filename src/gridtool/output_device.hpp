#pragma once

// What standard output is: how wide, and whether it takes Unicode.

namespace responda {

// The terminal's width when standard output is a terminal that reports one, else 80.
int outputWidth();
// Whether the locale's character set is UTF-8.
bool localeIsUtf8();

} // namespace responda
