#include "e2e/program_run.hpp"
#include "support/disk_files.hpp"

#include <string>

namespace responda::e2e {
namespace {

using testing::fileText;

// In a UTF-8 terminal a heading beyond ASCII shows as typed, two columns for each wide
// letter, and reaches the report file in UTF-8, centred by its columns.
TEST_F(RealTerminal, AHeadingBeyondAsciiShowsAsTypedAndIsSavedInUtf8) {
    startWith("LC_ALL=C.UTF-8");
    ASSERT_TRUE(pane().waitForText("7. Exit RESPONDA")) << pane().capture();
    for (const char* answer : {"1", "450", "50", "2", "", "12"}) {
        pane().type(answer);
        pane().press("Enter");
    }
    ASSERT_TRUE(pane().waitForText("Enter a report heading")) << pane().capture();
    const std::string heading = "Café Noël 日本";
    pane().type(heading + "!");
    pane().press("BSpace");
    ASSERT_TRUE(pane().waitForText("\n> " + heading + "\n")) << pane().capture();
    EXPECT_EQ(pane().query("#{cursor_x}"), "16") << "two columns for each wide letter";
    pane().press("Enter");
    ASSERT_TRUE(pane().waitForText("enter 2 to save to disk.")) << pane().capture();
    pane().type("2");
    pane().press("Enter");
    const auto report = directory() / "RS-REPT.TXT";
    ASSERT_TRUE(eventually([&] { return fileText(report).find("R.O.I.") != std::string::npos; }))
        << pane().capture();
    const std::string block = "\r\n\r\n" + std::string(31, ' ') + heading + "\r\n\r\n";
    EXPECT_EQ(fileText(report).substr(0, block.size()), block);
}

// Bytes that are no character of the locale (a UTF-8 letter in the C locale, a lone
// Latin-1 byte in a UTF-8 one) are dropped, and the keys after them still type: the
// keyboard once waited for the rest of such a character for ever, or gave up.
struct BrokenBytes {
    const char* locale;
    const char* bytes;
};

class BytesOfNoCharacter : public RealTerminal,
                           public ::testing::WithParamInterface<BrokenBytes> {};

TEST_P(BytesOfNoCharacter, AreDroppedAndTheKeysAfterThemType) {
    startWith(GetParam().locale);
    ASSERT_TRUE(pane().waitForText("7. Exit RESPONDA")) << pane().capture();
    pane().type("1");
    pane().press("Enter");
    ASSERT_TRUE(pane().waitForText("Cost per thousand to mail is?")) << pane().capture();
    pane().type("45");
    pane().sendBytes(GetParam().bytes);
    pane().type("0");
    ASSERT_TRUE(pane().waitForText("\n> 450\n")) << pane().capture();
    pane().press("Enter");
    pane().type("50");
    pane().press("Enter");
    EXPECT_TRUE(pane().waitForText("In-mail cost per thousand:   $450.00")) << pane().capture();
}

INSTANTIATE_TEST_SUITE_P(Locales, BytesOfNoCharacter,
                         ::testing::Values(BrokenBytes{"LC_ALL=C", "c3 a9"},
                                           BrokenBytes{"LC_ALL=C.UTF-8", "e9"},
                                           BrokenBytes{"LC_ALL=C.UTF-8", "ff fe"}));

} // namespace
} // namespace responda::e2e
