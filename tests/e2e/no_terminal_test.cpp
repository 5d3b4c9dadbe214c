// Started where it cannot draw its screen, the program says why on standard error in
// one line and ends with status 2, touching no file. Each case runs in a tmux pane,
// so that everything but the one thing that is missing is a real terminal.

#include "e2e/tmux_pane.hpp"
#include "support/disk_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace responda::e2e {
namespace {

using testing::fileText;

struct Start {
    const char* name;
    const char* command; // "$program" stands for the binary; standard error goes to a file
    const char* reason;  // what the one line says after the common part
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

const char* const NeedsTerminal =
    "responda: needs an interactive terminal of at least 80 columns by 25 rows; ";

// Runs a command line in a pane where the program has no terminal.
class NoTerminalRun : public ::testing::Test {
  protected:
    void SetUp() override { directory_ = testing::freshFolder("responda-noterm"); }
    void TearDown() override {
        pane_.reset();
        std::filesystem::remove_all(directory_);
    }

    // Runs the command in a pane; the program's exit status once it has ended.
    std::optional<int> run(const std::string& command) {
        std::ofstream(directory_ / "launch.sh")
            << "program=" << shellQuoted(RESPONDA_BINARY) << "\n"
            << "{ " << command << " 2>err.txt; echo $? > status.new; } | cat > out.txt\n"
            << "mv status.new status\n"
            << "exec sleep 60\n";
        pane_.emplace(directory_, "sh launch.sh", 80, 25);
        const auto file = directory_ / "status";
        if (!eventually([&] { return std::filesystem::exists(file); })) {
            return std::nullopt;
        }
        int status = -1;
        std::istringstream(fileText(file)) >> status;
        return status;
    }

    void expectNoFileTouched() const {
        EXPECT_FALSE(std::filesystem::exists(directory_ / "RSP.INI"));
        EXPECT_FALSE(std::filesystem::exists(directory_ / "RS-REPT.TXT"));
    }

    std::filesystem::path directory_;
    std::optional<TmuxPane> pane_;
};

class WithoutATerminal : public NoTerminalRun, public ::testing::WithParamInterface<Start> {};

TEST_P(WithoutATerminal, SaysWhyInOneLineAndTouchesNoFile) {
    const Start& start = GetParam();
    const std::optional<int> status = run(start.command);
    ASSERT_TRUE(status.has_value()) << pane_->capture();
    EXPECT_EQ(*status, 2);
    EXPECT_EQ(fileText(directory_ / "err.txt"), std::string(NeedsTerminal) + start.reason + "\n");
    // Nothing drawn, no defaults file created.
    EXPECT_EQ(fileText(directory_ / "out.txt"), "");
    expectNoFileTouched();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WithoutATerminal,
    ::testing::Values(
        Start{"InputFromNowhere", "\"$program\" </dev/null", "standard input is not a terminal"},
        // The output goes into the pipe of the launch script.
        Start{"OutputIntoAPipe", "\"$program\"", "standard output is not a terminal"},
        Start{"OutputIntoAFile", "\"$program\" >file.txt", "standard output is not a terminal"},
        Start{"NoTermSet", "env -u TERM \"$program\" >/dev/tty", "TERM is not set"},
        Start{"UnknownTerm", "TERM=no-such-terminal \"$program\" >/dev/tty",
              "the terminal type TERM=no-such-terminal is unknown to this system or cannot hold "
              "a full screen"},
        Start{"TermWithoutCursorMotion", "TERM=dumb \"$program\" >/dev/tty",
              "the terminal type TERM=dumb is unknown to this system or cannot hold a full "
              "screen"}),
    [](const ::testing::TestParamInfo<Start>& started) { return std::string(started.param.name); });

// The options answer without a terminal (no input, output into a pipe) and touch no
// file.
struct Option {
    const char* name;
    const char* arguments;
    int status;
    std::vector<std::string> printed; // each found on standard output
    const char* error;                // standard error, whole
};

void PrintTo(const Option& option, std::ostream* out) {
    *out << option.name;
}

class CommandLine : public NoTerminalRun, public ::testing::WithParamInterface<Option> {};

TEST_P(CommandLine, AnswersWithoutATerminalAndTouchesNoFile) {
    const Option& option = GetParam();
    const std::optional<int> status =
        run(std::string("\"$program\" ") + option.arguments + " </dev/null");
    ASSERT_TRUE(status.has_value()) << pane_->capture();
    EXPECT_EQ(*status, option.status);
    const std::string printed = fileText(directory_ / "out.txt");
    if (option.printed.empty()) {
        EXPECT_EQ(printed, "");
    }
    for (const std::string& text : option.printed) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << " not in:\n" << printed;
    }
    EXPECT_EQ(fileText(directory_ / "err.txt"), option.error);
    expectNoFileTouched();
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(Option{"Help",
                             "--help",
                             0,
                             {"profit calculator", "Usage: responda [OPTIONS]", "--version",
                              "takes no arguments", "RSP.INI", "RS-REPT.TXT", "man responda"},
                             ""},
                      Option{"ShortHelp", "-h", 0, {"Usage: responda [OPTIONS]"}, ""},
                      Option{"Version", "--version", 0, {"responda 4.30\n"}, ""},
                      Option{"UnknownOption",
                             "--verbose",
                             2,
                             {},
                             "responda: unknown option --verbose; try --help\n"},
                      Option{"SeveralArguments",
                             "RSP.INI RS-REPT.TXT",
                             2,
                             {},
                             "responda: unknown option RSP.INI; try --help\n"}),
    [](const ::testing::TestParamInfo<Option>& option) { return std::string(option.param.name); });

} // namespace
} // namespace responda::e2e
