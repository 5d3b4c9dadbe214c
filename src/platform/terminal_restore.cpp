#include "platform/terminal_restore.hpp"

#include "platform/child_group.hpp"
#include "platform/held_signals.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace responda {

namespace {

constexpr int KeyboardFd = STDIN_FILENO;
constexpr int DisplayFd = STDOUT_FILENO;

struct HandledSignal {
    int signal;
    // Ends the program with status 128 + the signal, as a shell reports a killed
    // program; otherwise a fault, which takes its default action (a core).
    bool ending;
    // Prints the last screen on the normal screen, as the other ways out do. A
    // hang-up has no terminal left to print on.
    bool showsLastScreen;
};

// Every way a signal can end the program but SIGKILL (which nothing can catch), Ctrl+C
// (which the program answers itself) and SIGTRAP (a debugger's).
constexpr std::array<HandledSignal, 18> handledSignals{{
    {SIGTERM, true, true},
    {SIGHUP, true, false},
    {SIGQUIT, true, true},
    {SIGALRM, true, true},
    {SIGUSR1, true, true},
    {SIGUSR2, true, true},
    {SIGPOLL, true, true},
    {SIGVTALRM, true, true},
    {SIGPROF, true, true},
    {SIGPWR, true, true},
    {SIGSTKFLT, true, true},
    {SIGSEGV, false, false},
    {SIGBUS, false, false},
    {SIGFPE, false, false},
    {SIGILL, false, false},
    {SIGABRT, false, false},
    {SIGSYS, false, false},
    {SIGXCPU, false, false}, // a processor time limit
}};

termios savedSettings{};
volatile std::sig_atomic_t settingsSaved = 0;
volatile std::sig_atomic_t armed = 0;

// Attributes off, default colours, cursor shown, keypad off, alternate screen left.
std::array<char, 512> leaveSequence{};
std::size_t leaveLength = 0;

// The last screen shown, as plain text, for a handler to print. Two copies: one is
// filled while the handler may still print the other, complete one.
constexpr std::size_t MaxScreenText = 25 * 81;
struct ScreenText {
    std::array<char, MaxScreenText> text{};
    std::size_t length = 0;
};
std::array<ScreenText, 2> lastScreens{};
volatile std::sig_atomic_t lastScreenIndex = 0;

void writeAll(const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(DisplayFd, data, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Only async-signal-safe calls from here on.
void restoreFromHandler() {
    if (armed == 0) {
        return;
    }
    armed = 0;
    writeAll(leaveSequence.data(), leaveLength);
    if (settingsSaved != 0) {
        tcsetattr(KeyboardFd, TCSANOW, &savedSettings);
    }
}

bool showsLastScreen(int signal) {
    for (const HandledSignal& handled : handledSignals) {
        if (handled.signal == signal) {
            return handled.showsLastScreen;
        }
    }
    return false;
}

// Once curses has left the terminal, as the signal would have acted before it started.
void takeDefaultAction(int signal) {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigaction(signal, &usual, nullptr);
    raise(signal); // held until the handler returns
}

void onEndingSignal(int signal) {
    // A print queue still at work would outlive the program.
    endChildGroup();
    if (armed == 0) {
        takeDefaultAction(signal);
        return;
    }
    restoreFromHandler();
    if (showsLastScreen(signal)) {
        const ScreenText& last = lastScreens[static_cast<std::size_t>(lastScreenIndex)];
        writeAll(last.text.data(), last.length);
    }
    _exit(128 + signal);
}

void onCrashSignal(int signal) {
    endChildGroup();
    restoreFromHandler();
    // SA_RESETHAND has put back the default action; it runs when the handler returns.
    raise(signal);
}

// A terminfo string without its padding ("$<5>"), which only tputs understands.
void appendCapability(const char* value) {
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return;
    }
    std::array<char, 128> plain{};
    std::size_t length = 0;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            if (const char* close = std::strchr(p, '>')) {
                p = close;
                continue;
            }
        }
        if (length == plain.size()) {
            return;
        }
        plain[length++] = *p;
    }
    if (leaveLength + length > leaveSequence.size()) {
        return;
    }
    std::memcpy(leaveSequence.data() + leaveLength, plain.data(), length);
    leaveLength += length;
}

// The action it replaces goes to `replaced`, when given.
void install(int signal, void (*handler)(int), int flags, struct sigaction* replaced = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, replaced);
}

} // namespace

void saveTerminalSettings() {
    settingsSaved = tcgetattr(KeyboardFd, &savedSettings) == 0 ? 1 : 0;
}

void armTerminalRestore() {
    leaveLength = 0;
    // Read straight from the loaded description: a search by name costs more.
    for (const char* value :
         {exit_attribute_mode, orig_pair, cursor_normal, keypad_local, exit_ca_mode}) {
        appendCapability(value);
    }
    // Held while each handler is put in, so that an ignored one gets its way back
    // before it could act; setting it ignored again drops one that came meanwhile.
    const EndingSignalsHeld held;
    for (const HandledSignal& handled : handledSignals) {
        if (!handled.ending) {
            install(handled.signal, onCrashSignal, SA_RESETHAND);
            continue;
        }
        // An ignored signal (a hangup under nohup) stays ignored. Curses, started by
        // now, leaves an ignored signal as it found it.
        struct sigaction found {};
        install(handled.signal, onEndingSignal, 0, &found);
        if (found.sa_handler == SIG_IGN) {
            sigaction(handled.signal, &found, nullptr);
        }
    }
    armed = 1;
}

// The handlers stay: each passes its signal on to the default action from here on,
// which is all that putting the actions back would bring about at the program's end.
void disarmTerminalRestore() {
    armed = 0;
}

void turnOffFlowControl(int keyboardFd) {
    termios mode{};
    if (tcgetattr(keyboardFd, &mode) != 0) {
        return;
    }
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    tcsetattr(keyboardFd, TCSANOW, &mode);
}

void rememberLastScreen(std::string_view text) {
    const std::size_t next = lastScreenIndex == 0 ? 1 : 0;
    ScreenText& copy = lastScreens[next];
    copy.length = std::min(text.size(), copy.text.size());
    std::memcpy(copy.text.data(), text.data(), copy.length);
    lastScreenIndex = static_cast<std::sig_atomic_t>(next);
}

void restoreTerminalSettings() {
    if (settingsSaved != 0) {
        tcsetattr(KeyboardFd, TCSADRAIN, &savedSettings);
    }
}

} // namespace responda
