/*
 * Takes locale text apart character by character, measures it in screen columns and encodes
 * characters back. Callers walk a text by dropping the length firstCharacter returns. The
 * conversions follow the C library's current locale; ASCII bypasses them.
 */
#include "console/characters.hpp"

#include <climits>
#include <cwchar>
#include <cwctype>

#include <wchar.h> // wcwidth, which is POSIX, not C++

namespace responda {

namespace {
constexpr wchar_t Unknown = L'?';

bool isAscii(char ch) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without the
    // cast.
    return static_cast<unsigned char>(ch) < 0x80;
}
} // namespace

TextCharacter firstCharacter(std::string_view text) {
    if (isAscii(text.front())) {
        return {static_cast<wchar_t>(text.front()), 1};
    }
    std::mbstate_t state{};
    wchar_t code = 0;
    const std::size_t length = std::mbrtowc(&code, text.data(), text.size(), &state);
    // Both error returns are huge size_t values, so the size test catches them. Length 1 keeps
    // callers moving: a lone first byte of a two-byte character becomes one "?".
    if (length == 0 || length > text.size()) { // a null, an invalid or an unfinished sequence
        return {Unknown, 1};
    }
    return {code, length};
}

int shownColumns(wchar_t ch) {
    if (ch < 0x80) {
        return ch >= L' ' && ch <= L'~' ? 1 : 0;
    }
    const int columns = ::wcwidth(ch);
    // wcwidth gives -1 for unprintable characters and 0 for combining marks; both end as 0.
    return (columns == 1 || columns == 2) && std::iswprint(static_cast<wint_t>(ch)) ? columns : 0;
}

int textColumns(std::string_view text) {
    int columns = 0;
    while (!text.empty()) {
        if (isAscii(text.front())) {
            ++columns;
            text.remove_prefix(1);
            continue;
        }
        const TextCharacter next = firstCharacter(text);
        const int shown = shownColumns(next.code);
        // An "a" followed by a combining accent therefore counts 2 columns.
        columns += shown > 0 ? shown : 1;
        text.remove_prefix(next.length);
    }
    return columns;
}

void appendCharacter(std::string& text, wchar_t ch) {
    // wchar_t may be signed, so negative codes are kept out of the ASCII path.
    if (ch >= 0 && ch < 0x80) {
        text.push_back(static_cast<char>(ch));
        return;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes, ch, &state);
    if (length == static_cast<std::size_t>(-1)) {
        text.push_back('?');
        return;
    }
    text.append(bytes, length);
}

} // namespace responda
