#include "e2e/program_run.hpp"

#include <csignal>
#include <ostream>

namespace responda::e2e {
namespace {

enum class Exit { CtrlC, MenuChoice7, Signal, IgnoredSignalThenMenuChoice7 };

// The end of the main menu as plain text, down to its answer prompt.
constexpr const char* MenuPrompt = "                             7. Exit RESPONDA\n\n>\n";

struct WayOut {
    const char* name;
    Exit how;
    int signal;             // for the two ways with a signal
    int status;             // as the shell reports it
    const char* lastScreen; // printed on the normal screen at the end, if anything
    const char* ignoredFromTheStart = nullptr; // signals, as env --ignore-signal takes them
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

class WaysOut : public RealTerminal, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, LeaveTheTerminalAsTheShellHadIt) {
    const WayOut& way = GetParam();
    if (way.ignoredFromTheStart != nullptr) {
        startIgnoring(way.ignoredFromTheStart);
    } else {
        start();
    }
    ASSERT_TRUE(pane().waitForText("R E S P O N D A")) << pane().capture();
    const int pid = programPid();
    ASSERT_GT(pid, 0);

    switch (way.how) {
    case Exit::CtrlC:
        pane().press("C-c");
        break;
    case Exit::MenuChoice7:
        pane().type("7");
        pane().press("Enter");
        break;
    case Exit::Signal:
        ASSERT_EQ(kill(pid, way.signal), 0);
        break;
    case Exit::IgnoredSignalThenMenuChoice7:
        ASSERT_EQ(kill(pid, way.signal), 0);
        pane().type("7");
        pane().press("Enter");
        break;
    }

    const std::optional<Ending> ending = waitForEnd();
    ASSERT_TRUE(ending.has_value()) << pane().capture();
    EXPECT_EQ(ending->status, way.status);
    EXPECT_TRUE(ending->settingsRestored) << "stty -g differs after the program";
    // The normal screen is back, the cursor shown, the cursor keys in their normal mode;
    // tmux may still be reading the program's last output.
    const auto modes = [&] {
        return pane().query("#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}");
    };
    EXPECT_TRUE(eventually([&] { return modes() == "0 1 0"; })) << modes();
    if (way.lastScreen != nullptr) {
        EXPECT_TRUE(pane().waitForText(way.lastScreen)) << pane().capture();
    } else {
        const std::string screen = pane().capture();
        EXPECT_EQ(screen.find("R E S P O N D A"), std::string::npos) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealTerminal, WaysOut,
    ::testing::Values(
        // The break shows below the answer line, whose trailing blanks are trimmed.
        WayOut{"CtrlC", Exit::CtrlC, 0, 130, "\n>\n*Break*\n"},
        WayOut{"MenuChoice7", Exit::MenuChoice7, 0, 0, "Thank you for using RESPONDA."},
        // The last screen stays readable, as after the other ways out, except after a
        // hang-up, which has no terminal left to print on.
        WayOut{"Terminate", Exit::Signal, SIGTERM, 128 + SIGTERM, MenuPrompt},
        WayOut{"HangUp", Exit::Signal, SIGHUP, 128 + SIGHUP, nullptr},
        WayOut{"Quit", Exit::Signal, SIGQUIT, 128 + SIGQUIT, MenuPrompt},
        // Signals nobody should send the program end it as cleanly.
        WayOut{"Alarm", Exit::Signal, SIGALRM, 128 + SIGALRM, MenuPrompt},
        WayOut{"User1", Exit::Signal, SIGUSR1, 128 + SIGUSR1, MenuPrompt},
        WayOut{"Crash", Exit::Signal, SIGSEGV, 128 + SIGSEGV, nullptr},
        WayOut{"Abort", Exit::Signal, SIGABRT, 128 + SIGABRT, nullptr},
        WayOut{"ProcessorTimeLimit", Exit::Signal, SIGXCPU, 128 + SIGXCPU, nullptr},
        // A broken pipe never ends it: the signal is ignored.
        WayOut{"BrokenPipe", Exit::IgnoredSignalThenMenuChoice7, SIGPIPE, 0,
               "Thank you for using RESPONDA."},
        // A signal ignored when the program starts (a hang-up under nohup) stays so.
        WayOut{"HangUpUnderNohup", Exit::IgnoredSignalThenMenuChoice7, SIGHUP, 0,
               "Thank you for using RESPONDA.", "HUP"}),
    [](const ::testing::TestParamInfo<WayOut>& way) { return std::string(way.param.name); });

} // namespace
} // namespace responda::e2e
