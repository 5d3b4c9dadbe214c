#pragma once

// What standard output is: how wide, and whether it takes Unicode.

namespace responda {

// `asked` when above 0; else the terminal's width when standard output is a terminal
// that reports one; else COLUMNS when it holds a whole number from 20 to 1000; else 80.
int outputWidth(int asked);
// Whether the locale's character set is UTF-8.
bool localeIsUtf8();

} // namespace responda
