/*
 * Drives a program in a tmux pane by turning each action into one tmux command line, run through
 * the shell. Keys, captures and queries all pass through run, which adds the private socket, and
 * then output, which turns a failing exit into an exception. The waiting functions are built on
 * repeated captures and do not catch that exception, so a failing tmux command ends a wait at once
 * instead of using up its timeout.
 */
#include "e2e/tmux_pane.hpp"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace responda::e2e {

namespace {

// Runs a shell command; its output, or std::runtime_error when it fails.
std::string output(const std::string& command) {
    // Error output joins normal output, so tmux's own message ends up in the exception text.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run: " + command);
    }
    std::string text;
    std::array<char, 4096> buffer{};
    // Reading to the end before pclose lets the command write more than the pipe holds without
    // blocking.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        text.append(buffer.data(), n);
    }
    if (pclose(pipe) != 0) {
        throw std::runtime_error("failed: " + command + "\n" + text);
    }
    return text;
}

} // namespace

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) {
        // A single quote cannot be escaped inside single quotes, so it closes them, adds an
        // escaped quote and opens them again: it's becomes 'it'\''s'. Empty text still gives one
        // argument, ''.
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return quoted + "'";
}

TmuxPane::TmuxPane(const std::filesystem::path& directory, const std::string& command, int columns,
                   int rows)
    : socket_((directory / "tmux.socket").string()) {
    run("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
        shellQuoted(directory.string()) + " " + shellQuoted(command));
}

TmuxPane::~TmuxPane() {
    // An exception leaving a destructor would end the whole test program.
    try {
        run("kill-server");
    } catch (const std::exception&) {
        // The server is gone already.
    }
}

void TmuxPane::press(const std::string& key) {
    run("send-keys " + shellQuoted(key));
}

void TmuxPane::type(const std::string& text) {
    // With -l, "Enter" is typed as five letters; press would send the key.
    run("send-keys -l " + shellQuoted(text));
}

void TmuxPane::sendBytes(const std::string& hexBytes) {
    // Left unquoted so that the shell splits it at the blanks: "c3 a9" must arrive as two
    // arguments.
    run("send-keys -H " + hexBytes);
}

void TmuxPane::resize(int columns, int rows) {
    run("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxPane::capture() const {
    return run("capture-pane -p");
}

std::string TmuxPane::captureWithColours() const {
    return run("capture-pane -p -e -N");
}

std::string TmuxPane::query(const std::string& format) const {
    std::string text = run("display-message -p " + shellQuoted(format));
    // tmux ends its answer with a newline, which would spoil comparisons such as with "2,20".
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool TmuxPane::waitUntil(const std::function<bool(const std::string&)>& condition,
                         std::chrono::milliseconds timeout) const {
    return eventually([&] { return condition(capture()); }, timeout);
}

bool TmuxPane::waitForText(const std::string& text, std::chrono::milliseconds timeout) const {
    return waitUntil(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; }, timeout);
}

std::string TmuxPane::run(const std::string& arguments) const {
    // A test run from inside tmux must not talk to the tmux it runs in.
    // -u: the panes' letters beyond ASCII are read back in UTF-8 whatever this locale is.
    return output("env -u TMUX tmux -u -S " + shellQuoted(socket_) + " -f /dev/null " + arguments);
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Checked before the deadline, so the condition runs at least once even with a zero
        // timeout, and once more after the last sleep.
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
}

} // namespace responda::e2e
