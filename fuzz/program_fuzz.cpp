// Arbitrary key sequences through the whole program on the scripted console: every
// byte is one key. Nothing may escape the program loop but the end of the script,
// and the screen never shows a character the console cannot print.

#include "program/program_loop.hpp"
#include "support/program_harness.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace responda;
using responda::testing::ProgramHarness;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Control bytes stand for the keys the program treats specially; the rest type
// characters. Letters are limited to the ones answers use, so that a figure shown
// as "nan" or "inf" cannot have been typed.
Key keyFor(std::uint8_t byte) {
    switch (byte) {
    case '\n':
    case '\r':
        return Key::of(Key::Kind::Enter);
    case 1:
        return Key::of(Key::Kind::F1);
    case 2:
        return Key::of(Key::Kind::F2);
    case 8:
    case 127:
        return Key::of(Key::Kind::Backspace);
    case 3:
        return Key::of(Key::Kind::Delete);
    case 4:
        return Key::of(Key::Kind::Left);
    case 5:
        return Key::of(Key::Kind::Right);
    case 6:
        return Key::of(Key::Kind::Home);
    case 7:
        return Key::of(Key::Kind::End);
    default:
        break;
    }
    static constexpr std::string_view Typed = "0123456789.-+ eEdD&hHoO%#!$,\"*[]YyNnAaBbXx";
    if (byte < 32) {
        return Key::of(Key::Kind::Other);
    }
    const char ch = static_cast<char>(byte);
    return Key::character(Typed.find(ch) != std::string_view::npos ? ch
                                                                   : Typed[byte % Typed.size()]);
}

bool printable(const std::string& row) {
    for (char c : row) {
        if (c < 32 || c > 126) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramHarness h;
    for (std::size_t i = 0; i < size; ++i) {
        h.keys.key(keyFor(data[i]));
    }
    h.run();
    for (const std::string& row : h.rows()) {
        require(printable(row));
    }
    return 0;
}
