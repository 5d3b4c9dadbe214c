#include "platform/break_signal.hpp"

#include "console/program_break.hpp"

#include <csignal>

namespace responda {

namespace {
volatile std::sig_atomic_t breakFlag = 0;

void onBreak(int) {
    breakFlag = 1;
}
} // namespace

void installBreakHandler() {
    struct sigaction action {};
    action.sa_handler = onBreak;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read returns so the flag is seen at once
    sigaction(SIGINT, &action, nullptr);
}

bool breakRequested() {
    return breakFlag != 0;
}

void throwIfBreakRequested() {
    if (breakFlag != 0) {
        throw ProgramBreak{};
    }
}

} // namespace responda
