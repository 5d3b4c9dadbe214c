#include "e2e/program_run.hpp"
#include "platform/system_printer.hpp"
#include "support/disk_files.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace responda::e2e {
namespace {

using testing::fileText;

const std::string ResultsPromptEnd = "For options menu, just press enter <cr>.";

class RealReport : public RealTerminal {
  protected:
    void answer(const std::string& text) {
        pane().type(text);
        pane().press("Enter");
    }

    // A Quick Check at 2 percent, waiting at the response prompt under its results.
    void quickCheckAtTwoPercent() {
        start();
        ASSERT_TRUE(pane().waitForText("R E S P O N D A")) << pane().capture();
        for (const char* text : {"1", "450", "50", "2"}) {
            answer(text);
        }
        ASSERT_TRUE(pane().waitForText("R.O.I.:")) << pane().capture();
    }

    // From the response prompt to the destination question.
    void askForReport() {
        answer("");
        ASSERT_TRUE(pane().waitForText("Print or save report")) << pane().capture();
        answer("12");
        ASSERT_TRUE(pane().waitForText("Enter a report heading")) << pane().capture();
        answer("Spring test");
        ASSERT_TRUE(pane().waitForText("enter 2 to save to disk.")) << pane().capture();
    }

    std::filesystem::path reportFile() const { return directory() / "RS-REPT.TXT"; }
};

TEST_F(RealReport, TwoSavesAppendTwoCompleteReportsAndTheResultsComeBack) {
    quickCheckAtTwoPercent();
    askForReport();
    answer("2");
    ASSERT_TRUE(pane().waitForText(ResultsPromptEnd)) << pane().capture();
    const std::string first = fileText(reportFile());
    ASSERT_EQ(first.substr(0, 4), "\r\n\r\n");
    EXPECT_NE(first.find("\r\n Number mailed:      100,000         In-mail cost per "
                         "thousand:     $450.00\r\n"),
              std::string::npos)
        << first;
    EXPECT_EQ(first.substr(first.size() - 2), "\r\n");

    askForReport();
    answer("2");
    ASSERT_TRUE(eventually([&] { return fileText(reportFile()).size() == 2 * first.size(); }));
    EXPECT_EQ(fileText(reportFile()), first + first);
}

TEST_F(RealReport, FaultsOfTheFileAndThePrinterAskTheDestinationAgain) {
    std::filesystem::create_directory(reportFile());
    quickCheckAtTwoPercent();
    askForReport();
    answer("2");
    ASSERT_TRUE(pane().waitForText("Is a directory")) << pane().capture();
    EXPECT_TRUE(pane().waitForText("       Press any key to continue."));
    pane().type("x");
    ASSERT_TRUE(eventually([&] {
        const std::string screen = pane().capture();
        return screen.rfind("enter 2 to save to disk.") > screen.find("Is a directory");
    })) << pane().capture();
    EXPECT_TRUE(std::filesystem::is_empty(reportFile()));

    // Where a print queue or a parallel port is at hand, nothing is sent to it.
    const char* searchPath = std::getenv("PATH");
    if (findProgram(searchPath != nullptr ? searchPath : "", "lp") ||
        std::filesystem::exists("/dev/lp0")) {
        return;
    }
    answer("1");
    ASSERT_TRUE(pane().waitForText("Your Printer is not turned on.  Turn it on."))
        << pane().capture();
}

// Ctrl+C while the report is with a print queue that neither finishes nor minds the
// break ends the program at once, with no word about the printer.
TEST_F(RealReport, CtrlCWhilePrintingEndsAtOnceWithoutAPrinterMessage) {
    const std::filesystem::path queue = directory() / "queue";
    std::filesystem::create_directory(queue);
    {
        std::ofstream lp(queue / "lp");
        lp << "#!/bin/sh\ntrap '' INT\ntouch \"$0.started\"\nexec sleep 60\n";
    }
    std::filesystem::permissions(queue / "lp", std::filesystem::perms::owner_all);
    const std::string searchPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The pane's tmux server, and so the program, takes its PATH from this process.
    ::setenv("PATH", (queue.string() + ":" + searchPath).c_str(), 1);
    quickCheckAtTwoPercent();
    ::setenv("PATH", searchPath.c_str(), 1);
    askForReport();
    answer("1");
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(queue / "lp.started"); }));

    pane().press("C-c");
    const std::optional<Ending> ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, 130);
    EXPECT_TRUE(pane().waitForText("*Break*")) << pane().capture();
    EXPECT_EQ(pane().capture().find("Printer"), std::string::npos) << pane().capture();
}

} // namespace
} // namespace responda::e2e
