/*
 * Runs a program as a child process and collects its exit status and output. runProgram prepares
 * the argument array and forks; the child redirects its streams and replaces itself with the
 * program, while the parent waits. The files that caught the output are read after the wait and
 * then removed.
 */
#include "support/program_run.hpp"

#include "support/disk_files.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace responda::testing {

namespace {

namespace fs = std::filesystem;

std::vector<char*> argvOf(const std::string& program, const std::vector<std::string>& arguments) {
    // The array borrows the strings' characters, so program and arguments must outlive it; the
    // casts are there because execv takes pointers to non-const char.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// In the child, which allocates nothing: the folder, the three standard streams, then
// the program.
[[noreturn]] void becomeProgram(const std::vector<char*>& argv, const fs::path& folder,
                                const fs::path& out, const fs::path& err,
                                std::size_t addressSpaceBytes) {
    if (addressSpaceBytes > 0) {
        const rlimit limit{addressSpaceBytes, addressSpaceBytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            ::_exit(127);
        }
    }
    const int in = ::open("/dev/null", O_RDONLY);
    // Opened before chdir, so relative output paths count from the caller's folder, whereas a
    // relative program path given to execv counts from the new one.
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || outFd < 0 || errFd < 0 || ::chdir(folder.c_str()) != 0 ||
        ::dup2(in, STDIN_FILENO) < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 ||
        ::dup2(errFd, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    ::execv(argv.front(), argv.data());
    ::_exit(127);
}

} // namespace

ProgramOutcome runProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const fs::path& folder, const fs::path& output,
                          std::size_t addressSpaceBytes) {
    // Kept beside the folder, so that the folder holds only what the test put there.
    const fs::path kept = folder.string() + ".out";
    const fs::path err = folder.string() + ".err";
    const fs::path out = output.empty() ? kept : output;
    const std::vector<char*> argv = argvOf(program, arguments);
    const pid_t child = ::fork();
    if (child == 0) {
        becomeProgram(argv, folder, out, err, addressSpaceBytes);
    }
    int status = 0;
    ProgramOutcome outcome;
    // A child ended by a signal, or a failed fork, leaves the status at -1; 127 can also mean that
    // the child's setup or execv failed.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        outcome.status = WEXITSTATUS(status);
    }
    outcome.out = output.empty() ? fileText(kept) : "";
    outcome.err = fileText(err);
    fs::remove(kept);
    fs::remove(err);
    return outcome;
}

} // namespace responda::testing
