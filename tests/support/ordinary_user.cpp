/*
 * Runs a piece of work without superuser rights and returns its text. A superuser's run hands the
 * directory over, forks a child that gives up its privileges, and collects the result through a
 * pipe; any other user runs the work in place.
 */
#include "support/ordinary_user.hpp"

#include <array>
#include <exception>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace responda::testing {

namespace {

constexpr uid_t NobodyFallback = 65534;

// Only text crosses the pipe, so an exception from the work comes back as a string, in the same
// form with or without a child.
std::string runGuarded(const std::function<std::string()>& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        return std::string("exception: ") + failure.what();
    }
}

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put <= 0) {
            return;
        }
        // A pipe may take only part of the text, so writing continues from where it stopped.
        done += static_cast<std::size_t>(put);
    }
}

std::string readAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got <= 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// In the child: drop every privilege for good, do the work, hand back its result.
[[noreturn]] void becomeOrdinaryAndWork(int resultFd, const std::function<std::string()>& work) {
    const UserIds ids = ordinaryUser();
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(ids.group) != 0 || setuid(ids.user) != 0) {
        writeAll(resultFd, "exception: cannot become the ordinary user");
        _exit(1);
    }
    writeAll(resultFd, runGuarded(work));
    // Leaves without the exit handlers and stream flushing inherited from the test program, which
    // would otherwise run twice.
    _exit(0);
}

} // namespace

bool runningAsSuperuser() {
    return geteuid() == 0;
}

UserIds ordinaryUser() {
    if (const passwd* nobody = getpwnam("nobody")) {
        return {nobody->pw_uid, nobody->pw_gid};
    }
    return {NobodyFallback, NobodyFallback};
}

void handOver(const std::filesystem::path& directory) {
    const UserIds ids = ordinaryUser();
    auto give = [&](const std::filesystem::path& path) {
        // Changes a symbolic link itself, not the file it points to.
        if (lchown(path.c_str(), ids.user, ids.group) != 0) {
            throw std::runtime_error("cannot hand over " + path.string());
        }
    };
    give(directory);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        give(entry.path());
    }
}

std::string asOrdinaryUser(const std::filesystem::path& directory,
                           const std::function<std::string()>& work) {
    if (!runningAsSuperuser()) {
        return runGuarded(work);
    }
    handOver(directory);
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    // The child works on a copy of memory, so variables changed by the work stay unchanged here;
    // only the returned text and files survive.
    if (child == 0) {
        close(channel[0]);
        becomeOrdinaryAndWork(channel[1], work);
    }
    // While this end stays open, the read below would never see the end of the data.
    close(channel[1]);
    std::string result = readAll(channel[0]);
    close(channel[0]);
    int status = 0;
    // Waiting comes after reading, since a child with more text than the pipe holds would block
    // and never exit.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the ordinary user's part failed: " + result);
    }
    return result;
}

} // namespace responda::testing
