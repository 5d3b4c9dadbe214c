#include "platform/adopted_children.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace responda {

namespace {

// Bounds the rounds, should descendants keep starting new ones as fast as they die.
constexpr int MostRounds = 64;

// The program's children as the system lists them, thread by thread.
std::vector<pid_t> childrenNow() {
    std::vector<pid_t> children;
    std::error_code unlisted;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", unlisted)) {
        std::ifstream listed(task.path() / "children");
        for (pid_t child = 0; listed >> child;) {
            children.push_back(child);
        }
    }
    return children;
}

std::vector<pid_t> adoptedSince(const std::vector<pid_t>& before) {
    std::vector<pid_t> adopted;
    for (const pid_t child : childrenNow()) {
        if (std::find(before.begin(), before.end(), child) == before.end()) {
            adopted.push_back(child);
        }
    }
    return adopted;
}

} // namespace

AdoptedChildren::AdoptedChildren() : before_(childrenNow()) {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

AdoptedChildren::~AdoptedChildren() {
    for (int round = 0; round < MostRounds; ++round) {
        const std::vector<pid_t> adopted = adoptedSince(before_);
        if (adopted.empty()) {
            break;
        }
        for (const pid_t child : adopted) {
            ::kill(child, SIGKILL);
        }
        for (const pid_t child : adopted) {
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

} // namespace responda
