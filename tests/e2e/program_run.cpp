#include "e2e/program_run.hpp"

#include "support/program_harness.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace responda::e2e {

namespace {

// The terminal description tmux itself answers to, when it is installed.
std::string terminalType() {
    static const std::string type = std::system("infocmp tmux-256color >/dev/null 2>&1") == 0
                                        ? "tmux-256color"
                                        : "xterm-256color";
    return type;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ctrl+C reaches the whole foreground group: the script waits it out, as a shell
// prompt would. No core files from the crash tests.
std::string launchScript(const std::filesystem::path& program) {
    return "trap : INT\n"
           "ulimit -c 0\n"
           "settings=$(stty -g)\n"
           "TERM=" +
           terminalType() + " sh -c 'echo $$ > program.pid; exec \"$0\"' " + shellQuoted(program) +
           "\n"
           "status=$?\n"
           "if [ \"$(stty -g)\" = \"$settings\" ]; then same=1; else same=0; fi\n"
           "echo \"$status $same\" > ending.new && mv ending.new ending\n"
           "exec sleep 60\n";
}

} // namespace

void RealTerminal::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "responda-e2e-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    const std::vector<std::uint8_t> defaults = testing::builtInDefaultsFile();
    std::ofstream(directory_ / "RSP.INI", std::ios::binary)
        .write(reinterpret_cast<const char*>(defaults.data()),
               static_cast<std::streamsize>(defaults.size()));
}

void RealTerminal::TearDown() {
    pane_.reset();
    if (!directory_.empty()) {
        std::filesystem::remove_all(directory_);
    }
}

void RealTerminal::start(int columns, int rows, const std::filesystem::path& program) {
    std::ofstream(directory_ / "launch.sh") << launchScript(program);
    pane_ = std::make_unique<TmuxPane>(directory_, "sh launch.sh", columns, rows);
}

int RealTerminal::programPid() const {
    int pid = 0;
    eventually([&] {
        std::istringstream(contents(directory_ / "program.pid")) >> pid;
        return pid > 0;
    });
    return pid;
}

std::optional<Ending> RealTerminal::waitForEnd() const {
    const auto file = directory_ / "ending";
    if (!eventually([&] { return std::filesystem::exists(file); })) {
        return std::nullopt;
    }
    Ending ending;
    int same = 0;
    std::istringstream(contents(file)) >> ending.status >> same;
    ending.settingsRestored = same == 1;
    return ending;
}

} // namespace responda::e2e
