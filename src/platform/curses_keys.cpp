#include "platform/curses_keys.hpp"

#include <curses.h>

#include <cstdlib>
#include <string_view>

namespace responda {

namespace {
constexpr int Backspace = 8;
constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;
constexpr int Rubout = 127;

constexpr char ControlSequence = '[';
constexpr char SingleShift = 'O';

bool isFinalByte(char c) {
    return c >= '@' && c <= '~';
}

// The keypad's application-mode keys, by the character after the single shift.
constexpr std::string_view KeypadFinals = "pqrstuvwxyjklmnoX";
constexpr std::string_view KeypadTyped = "0123456789*+,-./=";
constexpr char KeypadEnter = 'M';

// A code curses decoded from a sequence of the terminal's description is known by
// that sequence, whatever capability the description files it under: vt100 files KP1
// as the top-left corner key (ka1) and KP4 as the function key kf5, xterm files KP7
// as ka1 and KP0 as kpZRO. The keypad's application-mode sequences are the same on
// all of them.
Key describedKey(int code) {
    char* bound = keybound(code, 0);
    if (bound == nullptr) {
        return Key::of(Key::Kind::Other);
    }
    const std::string_view sequence(bound);
    const Key key = sequence.size() > 1 && sequence.front() == '\x1b'
                        ? keyFromEscapeSequence(sequence.substr(1))
                        : Key::of(Key::Kind::Other);
    std::free(bound);
    return key;
}
} // namespace

bool escapeSequenceComplete(std::string_view afterEscape) {
    if (afterEscape.empty()) {
        return false;
    }
    switch (afterEscape.front()) {
    case ControlSequence:
        return afterEscape.size() >= 2 && isFinalByte(afterEscape.back());
    case SingleShift:
        return afterEscape.size() >= 2;
    default: // Alt with a key
        return true;
    }
}

Key keyFromEscapeSequence(std::string_view afterEscape) {
    // F1 and F2 as the common terminals send them, for a terminal whose description
    // names other sequences (a VT220-style emulator under an xterm TERM, say).
    if (afterEscape == "OP" || afterEscape == "[11~") {
        return Key::of(Key::Kind::F1);
    }
    if (afterEscape == "OQ" || afterEscape == "[12~") {
        return Key::of(Key::Kind::F2);
    }
    if (afterEscape.size() != 2 || afterEscape.front() != SingleShift) {
        return Key::of(Key::Kind::Other);
    }
    if (afterEscape[1] == KeypadEnter) {
        return Key::of(Key::Kind::Enter);
    }
    const std::size_t at = KeypadFinals.find(afterEscape[1]);
    return at == std::string_view::npos ? Key::of(Key::Kind::Other)
                                        : Key::character(KeypadTyped[at]);
}

Key keyFromCharacter(wchar_t ch) {
    return ch >= 0 && ch < 0x80 ? keyFromCurses(static_cast<int>(ch)) : Key::character(ch);
}

Key keyFromCurses(int code) {
    if (code >= ' ' && code <= '~') {
        return Key::character(static_cast<wchar_t>(code));
    }
    switch (code) {
    case LineFeed:
    case CarriageReturn:
    case KEY_ENTER:
        return Key::of(Key::Kind::Enter);
    case Backspace:
    case Rubout:
    case KEY_BACKSPACE:
        return Key::of(Key::Kind::Backspace);
    case KEY_DC:
        return Key::of(Key::Kind::Delete);
    case KEY_LEFT:
        return Key::of(Key::Kind::Left);
    case KEY_RIGHT:
        return Key::of(Key::Kind::Right);
    case KEY_HOME:
        return Key::of(Key::Kind::Home);
    case KEY_END:
        return Key::of(Key::Kind::End);
    case KEY_F(1):
        return Key::of(Key::Kind::F1);
    case KEY_F(2):
        return Key::of(Key::Kind::F2);
    default:
        return describedKey(code);
    }
}

} // namespace responda
