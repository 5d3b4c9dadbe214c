#pragma once

// The keyboard's bytes made characters by the locale's character set. Curses' own wide
// reading waits for the rest of a character that can never come (a UTF-8 letter in the
// C locale, a lone Latin-1 byte in a UTF-8 one), and the keys after it with it; here
// such bytes are dropped and the keys after them count.

#include <cwchar>
#include <optional>

namespace responda {

class KeyboardBytes {
  public:
    // The character this byte completes, if any.
    std::optional<wchar_t> take(unsigned char byte);
    // A key code came between the bytes: a character begun is dropped.
    void interrupt();

  private:
    std::mbstate_t state_{};
    bool begun_ = false;
};

} // namespace responda
