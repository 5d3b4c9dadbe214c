#pragma once

// The signals that end the program wait for as long as the guard lives, so that the
// program never ends between a write and its repair. One that came meanwhile takes
// effect when the guard ends.

#include <array>
#include <csignal>

namespace responda {

// The signals on which the program ends cleanly: Ctrl+C (SIGINT), the ones a user or
// the system sends to stop a program, and those whose usual action ends a program
// though nobody should send it them. Not SIGPIPE and SIGXFSZ, which the program turns
// into failed writes, nor SIGKILL, which nothing holds. Each restores the terminal on
// its way out.
inline constexpr std::array<int, 12> EndingSignals{
    SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGALRM, SIGUSR1,
    SIGUSR2, SIGPOLL, SIGVTALRM, SIGPROF, SIGPWR,  SIGSTKFLT,
};

class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : EndingSignals) {
            sigaddset(&ending, signal);
        }
        sigprocmask(SIG_BLOCK, &ending, &previous_);
    }
    ~EndingSignalsHeld() { release(); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

    // Lets them through again early; async-signal-safe, for a child before it execs.
    void release() const { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

  private:
    sigset_t previous_{};
};

} // namespace responda
