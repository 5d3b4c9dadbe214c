#include "platform/curses_keys.hpp"

#include <curses.h>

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

// The keypad as curses decodes it where the terminal's description names its keys
// (xterm, rxvt-unicode): the corner and centre keys have codes of their own...
struct KeypadCode {
    int code;
    char typed;
};
constexpr KeypadCode keypadCodes[] = {
    {KEY_A1, '7'}, {KEY_A3, '9'}, {KEY_B2, '5'}, {KEY_C1, '1'}, {KEY_C3, '3'},
};

// ... and the rest come as codes beyond KEY_MAX, known by their extended names.
struct KeypadName {
    std::string_view name;
    char typed;
};
constexpr KeypadName keypadNames[] = {
    {"ka2", '8'},   {"kb1", '4'},   {"kb3", '6'},   {"kc2", '2'},   {"kpZRO", '0'}, {"kpDOT", '.'},
    {"kpADD", '+'}, {"kpSUB", '-'}, {"kpMUL", '*'}, {"kpDIV", '/'}, {"kpCMA", ','},
};

Key keypadKey(int code) {
    for (const KeypadCode& key : keypadCodes) {
        if (key.code == code) {
            return Key::character(key.typed);
        }
    }
    if (code <= KEY_MAX) {
        return Key::of(Key::Kind::Other);
    }
    const char* name = keyname(code);
    for (const KeypadName& key : keypadNames) {
        if (name != nullptr && key.name == name) {
            return Key::character(key.typed);
        }
    }
    return Key::of(Key::Kind::Other);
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

Key keyFromCurses(int code) {
    if (code >= ' ' && code <= '~') {
        return Key::character(static_cast<char>(code));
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
        return keypadKey(code);
    }
}

} // namespace responda
