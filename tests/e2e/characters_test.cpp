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

} // namespace
} // namespace responda::e2e
