#include "platform/curses_keys.hpp"

#include <gtest/gtest.h>

#include <curses.h>

#include <cstdio>
#include <string>
#include <utility>

namespace responda {
namespace {

TEST(CursesKeys, TerminfoKeysAndControlCodes) {
    const std::pair<int, Key::Kind> cases[] = {
        {KEY_F(1), Key::Kind::F1},
        {KEY_F(2), Key::Kind::F2},
        {KEY_F(3), Key::Kind::Other},
        {10, Key::Kind::Enter},
        {13, Key::Kind::Enter},
        {KEY_ENTER, Key::Kind::Enter},
        {KEY_BACKSPACE, Key::Kind::Backspace},
        {127, Key::Kind::Backspace},
        {8, Key::Kind::Backspace},
        {KEY_DC, Key::Kind::Delete},
        {KEY_LEFT, Key::Kind::Left},
        {KEY_RIGHT, Key::Kind::Right},
        {KEY_HOME, Key::Kind::Home},
        {KEY_END, Key::Kind::End},
        {KEY_UP, Key::Kind::Other},
        {27, Key::Kind::Other},
        {9, Key::Kind::Other},
        {3, Key::Kind::Other},
        {31, Key::Kind::Other},
        {200, Key::Kind::Other},
    };
    for (const auto& [code, kind] : cases) {
        const Key key = keyFromCurses(code);
        EXPECT_EQ(key.kind, kind) << "code " << code;
        EXPECT_EQ(key.ch, 0) << "code " << code;
    }
}

TEST(CursesKeys, PrintableAsciiIsTyped) {
    for (int code = ' '; code <= '~'; ++code) {
        const Key key = keyFromCurses(code);
        ASSERT_EQ(key.kind, Key::Kind::Character) << "code " << code;
        EXPECT_EQ(key.ch, static_cast<char>(code));
    }
}

// Characters beyond ASCII are typed (the answer line judges whether it can show them);
// ASCII reads as curses' own codes do.
TEST(CursesKeys, CharactersBeyondAsciiAreTyped) {
    for (const wchar_t ch : {L'\u00e9', L'\u65e5', L'\u0301', L'\u0085'}) {
        const Key key = keyFromCharacter(ch);
        EXPECT_EQ(key.kind, Key::Kind::Character) << static_cast<int>(ch);
        EXPECT_EQ(key.ch, ch);
    }
    EXPECT_EQ(keyFromCharacter(L'7').ch, L'7');
    EXPECT_EQ(keyFromCharacter(L'\r').kind, Key::Kind::Enter);
    EXPECT_EQ(keyFromCharacter(L'\x7f').kind, Key::Kind::Backspace);
    EXPECT_EQ(keyFromCharacter(L'\t').kind, Key::Kind::Other);
}

// What follows an escape that curses could not match: the sequence is read whole, and
// only the keypad's application-mode keys type anything.
TEST(CursesKeys, EscapeSequencesAreReadWholeAndOnlyTheKeypadTypes) {
    struct Case {
        const char* afterEscape;
        bool complete;
        Key::Kind kind;
        char typed;
    };
    const Case cases[] = {
        {"", false, Key::Kind::Other, 0},
        {"O", false, Key::Kind::Other, 0},
        {"Op", true, Key::Kind::Character, '0'},
        {"Ou", true, Key::Kind::Character, '5'},
        {"Oy", true, Key::Kind::Character, '9'},
        {"On", true, Key::Kind::Character, '.'},
        {"Om", true, Key::Kind::Character, '-'},
        {"Ok", true, Key::Kind::Character, '+'},
        {"Oj", true, Key::Kind::Character, '*'},
        {"Oo", true, Key::Kind::Character, '/'},
        {"OM", true, Key::Kind::Enter, 0},
        {"OP", true, Key::Kind::F1, 0},
        {"OQ", true, Key::Kind::F2, 0},
        {"OR", true, Key::Kind::Other, 0}, // F3 where the description lacks it
        {"[11~", true, Key::Kind::F1, 0},
        {"[12~", true, Key::Kind::F2, 0},
        {"[13~", true, Key::Kind::Other, 0},
        {"[", false, Key::Kind::Other, 0},
        {"[1", false, Key::Kind::Other, 0},
        {"[1;5", false, Key::Kind::Other, 0},
        {"[1;5D", true, Key::Kind::Other, 0},
        {"[4~", true, Key::Kind::Other, 0},
        {"[99~", true, Key::Kind::Other, 0},
        {"[A", true, Key::Kind::Other, 0},
        {"5", true, Key::Kind::Other, 0}, // Alt+5
        {"x", true, Key::Kind::Other, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeSequenceComplete(c.afterEscape), c.complete) << c.afterEscape;
        const Key key = keyFromEscapeSequence(c.afterEscape);
        EXPECT_EQ(key.kind, c.kind) << c.afterEscape;
        EXPECT_EQ(key.ch, c.typed) << c.afterEscape;
    }
}

// Each keypad key in application mode types what it shows, whether curses decodes its
// sequence to a code under the terminal's description or leaves it to be read whole.
TEST(CursesKeys, TheKeypadTypesUnderEveryTerminalDescription) {
    const std::pair<const char*, char> keypadKeys[] = {
        {"Op", '0'}, {"Oq", '1'}, {"Or", '2'}, {"Os", '3'}, {"Ot", '4'}, {"Ou", '5'},
        {"Ov", '6'}, {"Ow", '7'}, {"Ox", '8'}, {"Oy", '9'}, {"On", '.'}, {"Ok", '+'},
        {"Om", '-'}, {"Oj", '*'}, {"Oo", '/'}, {"Ol", ','},
    };
    struct Case {
        const char* type;
        int decodedAtLeast; // keys the description names: the test sees both ways
    };
    // vt100 and vt102 file most of the keypad under the corner keys and function keys
    // F0 and F5 to F10; vt220, linux and ansi keep the keypad numeric (no smkx).
    const Case cases[] = {
        {"xterm", 16}, {"xterm-256color", 16}, {"rxvt-unicode", 5},  {"screen", 0},
        {"vt100", 12}, {"vt102", 12},          {"vt220", 0},         {"linux", 0},
        {"ansi", 0},   {"screen-256color", 0}, {"tmux-256color", 0},
    };
    for (const Case& c : cases) {
        std::FILE* display = std::fopen("/dev/null", "w");
        std::FILE* keyboard = std::fopen("/dev/null", "r");
        SCREEN* terminal = newterm(c.type, display, keyboard);
        if (terminal == nullptr) {
            ADD_FAILURE() << "no terminal description " << c.type;
            continue;
        }
        keypad(stdscr, TRUE);
        int decoded = 0;
        for (const auto& [afterEscape, typed] : keypadKeys) {
            const int code = key_defined((std::string("\x1b") + afterEscape).c_str());
            const Key key = code > 0 ? keyFromCurses(code) : keyFromEscapeSequence(afterEscape);
            decoded += code > 0 ? 1 : 0;
            EXPECT_EQ(key.kind, Key::Kind::Character) << c.type << " " << afterEscape;
            EXPECT_EQ(key.ch, typed) << c.type << " " << afterEscape;
        }
        EXPECT_GE(decoded, c.decodedAtLeast) << c.type;
        endwin();
        delscreen(terminal);
        std::fclose(display);
        std::fclose(keyboard);
    }
}

} // namespace
} // namespace responda
