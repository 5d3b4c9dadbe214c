#include "e2e/process_info.hpp"
#include "e2e/program_run.hpp"
#include "platform/system_printer.hpp"
#include "support/disk_files.hpp"

#include <csignal>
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

    // The folder of the print queue quickCheckWithQueue puts first on the search path.
    std::filesystem::path queue() const { return directory() / "queue"; }

    // The Quick Check above, with a stand-in lp whose body runs in its own folder.
    void quickCheckWithQueue(const std::string& lpBody) {
        std::filesystem::create_directory(queue());
        std::ofstream(queue() / "lp") << "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 2\n"
                                      << lpBody;
        std::filesystem::permissions(queue() / "lp", std::filesystem::perms::owner_all);
        const char* found = std::getenv("PATH");
        const std::string searchPath = found != nullptr ? found : "";
        // The pane's tmux server, and so the program, takes its PATH from this process.
        ::setenv("PATH", (queue().string() + ":" + searchPath).c_str(), 1);
        quickCheckAtTwoPercent();
        ::setenv("PATH", searchPath.c_str(), 1);
    }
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
    quickCheckWithQueue("trap '' INT\ntouch started\nexec sleep 60\n");
    askForReport();
    answer("1");
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(queue() / "started"); }));

    pane().press("C-c");
    const std::optional<Ending> ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, 130);
    EXPECT_TRUE(pane().waitForText("*Break*")) << pane().capture();
    EXPECT_EQ(pane().capture().find("Printer"), std::string::npos) << pane().capture();
}

// lp has no terminal: what it writes to /dev/tty never reaches the screen. A signal that
// ends the program while lp works ends lp and whatever lp started, too.
TEST_F(RealReport, LpNeverReachesTheScreenAndNothingOfItOutlivesTheProgram) {
    quickCheckWithQueue("if echo LEAKED > /dev/tty; then echo reached > tty; else echo none > tty; "
                        "fi\nsleep 60 &\necho $! > child.pid\necho $$ > lp.pid\nexec sleep 60\n");
    askForReport();
    answer("1");
    ASSERT_TRUE(eventually([&] { return !fileText(queue() / "lp.pid").empty(); }));
    EXPECT_TRUE(pane().waitForText(" P R I N T I N G")) << pane().capture();
    EXPECT_EQ(fileText(queue() / "tty"), "none\n");
    EXPECT_EQ(pane().capture().find("LEAKED"), std::string::npos) << pane().capture();

    ASSERT_EQ(::kill(programPid(), SIGTERM), 0);
    const std::optional<Ending> ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, 128 + SIGTERM);
    for (const char* name : {"lp.pid", "child.pid"}) {
        const int pid = std::atoi(fileText(queue() / name).c_str());
        ASSERT_GT(pid, 0) << name;
        EXPECT_TRUE(eventually([&] {
            const char state = processState(pid);
            return state == '?' || state == 'Z';
        })) << name;
    }
}

} // namespace
} // namespace responda::e2e
