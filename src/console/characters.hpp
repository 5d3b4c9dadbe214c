#pragma once

// The characters of a text in the locale's multibyte encoding (UTF-8 in a UTF-8
// locale; plain ASCII in the C locale), and the columns each takes on the screen, as
// the C library knows them.

#include <cstddef>
#include <string>
#include <string_view>

namespace responda {

struct TextCharacter {
    wchar_t code;
    std::size_t length; // in bytes
};

// The first character of a non-empty text; a byte that begins no character of the
// locale is one character of its own, "?".
TextCharacter firstCharacter(std::string_view text);

// The columns a character takes on the screen, 1 or 2; 0 for one that cannot be shown
// in cells of its own (a control, a combining mark, one the locale does not know).
int shownColumns(wchar_t ch);

// The columns a text takes, a character that cannot be shown counting as one "?".
int textColumns(std::string_view text);

// Appends the character in the locale's encoding ("?" where it has none).
void appendCharacter(std::string& text, wchar_t ch);

} // namespace responda
