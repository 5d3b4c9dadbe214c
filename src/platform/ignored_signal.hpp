#pragma once

// A signal ignored for as long as the guard lives, so that a failed write returns an
// error (EPIPE) instead of ending the program. An ignored signal stays ignored in the
// programs the run starts: each child puts it back to its default before it execs.

#include <csignal>

namespace responda {

class IgnoredSignal {
  public:
    explicit IgnoredSignal(int signal) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(signal_, &ignore, &previous_);
    }
    ~IgnoredSignal() { sigaction(signal_, &previous_, nullptr); }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

  private:
    int signal_;
    struct sigaction previous_ {};
};

} // namespace responda
