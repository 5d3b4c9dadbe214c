#pragma once

// The keys the program reads. Anything the program does not use arrives as Other,
// so it can still end a key wait but is never echoed.

namespace responda {

struct Key {
    enum class Kind { Character, Enter, Backspace, Delete, Left, Right, Home, End, F1, F2, Other };
    Kind kind = Kind::Other;
    wchar_t ch = 0; // the character typed, for Character only

    static Key character(wchar_t c) { return Key{Kind::Character, c}; }
    static Key of(Kind k) { return Key{k, 0}; }
};

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Blocks until a key arrives (no polling). Throws ProgramBreak on Ctrl+C.
    virtual Key readKey() = 0;
};

} // namespace responda
