#include "e2e/program_run.hpp"

#include "support/disk_files.hpp"
#include "support/ordinary_user.hpp"
#include "support/program_harness.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace responda::e2e {

namespace {

using testing::fileText;

// Generous: a loaded machine running the sanitizer build may be slow to end.
constexpr auto EndTimeout = 30s;

// The terminal description tmux itself answers to, when it is installed.
std::string terminalType() {
    static const std::string type = std::system("infocmp tmux-256color >/dev/null 2>&1") == 0
                                        ? "tmux-256color"
                                        : "xterm-256color";
    return type;
}

// The program runs as a job of its own (set -m): Ctrl+C and Ctrl+Z reach it alone,
// and a stop hands the terminal back to the script, as to a shell prompt. No core
// files from the crash tests.
std::string launchScript(const std::string& programCommand, const std::string& type,
                         const std::string& environment = "") {
    return "set -m\n"
           "ulimit -c 0\n"
           "settings=$(stty -g)\n"
           "same() { if [ \"$(stty -g)\" = \"$settings\" ]; then echo 1; else echo 0; fi; }\n"
           "TERM=" +
           type + " " + environment + " sh -c 'echo $$ > program.pid; exec \"$@\"' sh " +
           programCommand +
           "\n"
           "status=$?\n"
           "while [ \"$status\" -eq 148 ]; do\n" // stopped by SIGTSTP
           "    echo \"$(same)\" > stopped.new && mv stopped.new stopped\n"
           "    read -r typed\n"
           "    rm -f stopped\n"
           "    [ \"$typed\" = fg ] && fg\n"
           "    status=$?\n"
           "done\n"
           "echo \"$status $(same)\" > ending.new && mv ending.new ending\n"
           "exec sleep 60\n";
}

} // namespace

void RealTerminal::SetUp() {
    directory_ = testing::freshFolder("responda-e2e");
    testing::writeFileBytes(directory_ / "RSP.INI", testing::builtInDefaultsFile());
}

void RealTerminal::TearDown() {
    pane_.reset();
    if (!directory_.empty()) {
        std::filesystem::remove_all(directory_);
    }
}

void RealTerminal::start(int columns, int rows, const std::filesystem::path& program) {
    launch(launchScript(shellQuoted(program.string()), terminalType()), columns, rows);
}

void RealTerminal::startWith(const std::string& environment, int columns, int rows) {
    launch(launchScript(shellQuoted(RESPONDA_BINARY), terminalType(), environment), columns, rows);
}

void RealTerminal::startUnder(const std::string& type) {
    launch(launchScript(shellQuoted(RESPONDA_BINARY), shellQuoted(type)), 80, 25);
}

void RealTerminal::startIgnoring(const std::string& signals) {
    const std::string command =
        "env --ignore-signal=" + signals + " " + shellQuoted(RESPONDA_BINARY);
    launch(launchScript(command, terminalType()), 80, 25);
}

// The ordinary user may not reach the build tree: the program is copied next to its
// files first.
void RealTerminal::startAsOrdinaryUser(const std::string& workingFolder, const std::string& limit) {
    const std::filesystem::path program = directory_ / "responda";
    std::filesystem::copy_file(RESPONDA_BINARY, program);
    std::string command = workingFolder.empty() ? "" : "env -C " + shellQuoted(workingFolder) + " ";
    if (testing::runningAsSuperuser()) {
        testing::handOver(directory_);
        const testing::UserIds ids = testing::ordinaryUser();
        command += "setpriv --reuid=" + std::to_string(ids.user) +
                   " --regid=" + std::to_string(ids.group) + " --clear-groups ";
    }
    if (!limit.empty()) {
        command += "prlimit " + limit + " -- ";
    }
    launch(launchScript(command + shellQuoted(program.string()), terminalType()), 80, 25);
}

void RealTerminal::launch(const std::string& script, int columns, int rows) {
    std::ofstream(directory_ / "launch.sh") << script;
    pane_ = std::make_unique<TmuxPane>(directory_, "bash launch.sh", columns, rows);
}

int RealTerminal::programPid() const {
    int pid = 0;
    eventually([&] {
        std::istringstream(fileText(directory_ / "program.pid")) >> pid;
        return pid > 0;
    });
    return pid;
}

std::optional<Ending> RealTerminal::waitForEnd() const {
    const auto file = directory_ / "ending";
    if (!eventually([&] { return std::filesystem::exists(file); }, EndTimeout)) {
        return std::nullopt;
    }
    Ending ending;
    int same = 0;
    std::istringstream(fileText(file)) >> ending.status >> same;
    ending.settingsRestored = same == 1;
    return ending;
}

std::optional<bool> RealTerminal::waitForStop() const {
    const auto file = directory_ / "stopped";
    if (!eventually([&] { return std::filesystem::exists(file); }, EndTimeout)) {
        return std::nullopt;
    }
    int same = 0;
    std::istringstream(fileText(file)) >> same;
    return same == 1;
}

} // namespace responda::e2e
