#pragma once

// What one code from curses' keyboard (a character or a terminfo key) means to the
// program.

#include "console/keyboard.hpp"

#include <cwchar>
#include <string_view>

namespace responda {

// One read of the keyboard: a key code of curses' (KEY_...) or a character typed.
struct KeyboardInput {
    bool keyCode;
    wint_t value;
};

// A character typed: ASCII as keyFromCurses reads it, any other character is typed (the
// answer line takes only the ones it can show).
Key keyFromCharacter(wchar_t ch);

// The numeric keypad types what its keys show, under whichever codes curses gives
// them: a code curses decoded is looked up in the current terminal's description.
Key keyFromCurses(int code);

// An escape that curses could not match to a key of the terminal's description
// starts a sequence that is read whole, so that none of its tail is typed into an
// answer. These take the printable codes that followed the escape.
bool escapeSequenceComplete(std::string_view afterEscape);
// The numeric keypad, in the application mode curses puts it in, types its digits,
// signs, point and Enter; F1 and F2 in their usual sequences are F1 and F2; every
// other sequence is a key the program has no use for.
Key keyFromEscapeSequence(std::string_view afterEscape);

} // namespace responda
