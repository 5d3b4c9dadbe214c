#pragma once

// The signals that end the program (SIGTERM, SIGHUP, SIGQUIT, and SIGINT, which is
// Ctrl+C) wait for as long as the guard lives, so that the program never ends between
// a write and its repair. One that came meanwhile takes effect when the guard ends.

#include <csignal>

namespace responda {

class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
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
