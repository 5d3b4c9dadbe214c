#include "platform/child_group.hpp"

#include <csignal>

namespace responda {

namespace {
volatile std::sig_atomic_t rememberedLeader = 0;
} // namespace

void rememberChildGroup(pid_t leader) {
    rememberedLeader = leader;
}

void forgetChildGroup() {
    rememberedLeader = 0;
}

void endChildGroup() {
    const pid_t leader = rememberedLeader;
    if (leader > 0) {
        ::kill(-leader, SIGKILL);
        // Just after fork the child may not yet lead a group of its own.
        ::kill(leader, SIGKILL);
    }
}

} // namespace responda
