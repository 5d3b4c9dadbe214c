#include "platform/adopted_children.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace responda {

namespace {

// Bounds the rounds, should descendants keep starting new ones as fast as they die.
constexpr int MostRounds = 64;

// The process ids a task's "children" file lists, parted by blanks. Read with the
// system's calls: the program links no C++ streams, which would bind the locale
// machinery at every start.
std::vector<pid_t> listedChildren(const std::filesystem::path& file) {
    std::vector<pid_t> children;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return children;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    const char* next = text.c_str();
    for (char* end = nullptr;; next = end) {
        const long child = std::strtol(next, &end, 10);
        if (end == next) {
            break;
        }
        children.push_back(static_cast<pid_t>(child));
    }
    return children;
}

// The program's children as the system lists them, thread by thread.
std::vector<pid_t> childrenNow() {
    std::vector<pid_t> children;
    std::error_code unlisted;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", unlisted)) {
        for (const pid_t child : listedChildren(task.path() / "children")) {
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
