#include "platform/keyboard_bytes.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace responda {
namespace {

class KeyboardBytesTest : public ::testing::Test {
  protected:
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }

    static std::wstring typed(const std::string& bytes, KeyboardBytes& keyboard) {
        std::wstring characters;
        for (const char byte : bytes) {
            if (const auto character = keyboard.take(static_cast<unsigned char>(byte))) {
                characters.push_back(*character);
            }
        }
        return characters;
    }
};

// Whole characters come out as themselves; bytes that are no character of the locale
// are dropped, and the byte that shows a character begun to be broken still counts.
TEST_F(KeyboardBytesTest, BytesBecomeTheLocalesCharactersAndBrokenOnesAreDropped) {
    const struct {
        const char* locale;
        std::string bytes;
        std::wstring characters;
    } cases[] = {
        {"C.UTF-8",
         "4\xc3\xa9"
         "5",
         L"4\u00e9"
         "5"},
        {"C.UTF-8", "\xe6\x97\xa5\xf0\x9f\x98\x80", L"\u65e5\U0001F600"},
        {"C.UTF-8",
         "45\xe9"
         "0",
         L"450"},
        {"C.UTF-8",
         "\xe6\x97"
         "1\xff\xfe"
         "2\x80"
         "3",
         L"123"},
        {"C",
         "4\xc3\xa9"
         "5",
         L"45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_NE(std::setlocale(LC_CTYPE, c.locale), nullptr);
        KeyboardBytes keyboard;
        EXPECT_EQ(typed(c.bytes, keyboard), c.characters);
    }
}

// A key that comes between the bytes of a character ends it: the bytes after the key
// start afresh.
TEST_F(KeyboardBytesTest, AKeyBetweenTheBytesOfACharacterDropsIt) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    KeyboardBytes keyboard;
    EXPECT_EQ(typed("\xc3", keyboard), L"");
    keyboard.interrupt();
    EXPECT_EQ(typed("\xa9"
                    "7",
                    keyboard),
              L"7");
}

} // namespace
} // namespace responda
