#include "platform/curses_keys.hpp"

#include <curses.h>

namespace responda {

namespace {
constexpr int Backspace = 8;
constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;
constexpr int Rubout = 127;
} // namespace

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
        return Key::of(Key::Kind::Other);
    }
}

} // namespace responda
