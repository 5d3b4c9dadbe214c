// Two copies of the program writing one file, as two processes in one folder. The
// first is held inside its write by its hook, which tells the test it is there and
// waits to be let go; then its write fails and is undone. The second comes meanwhile,
// and its hook on the lock tells the test when it finds the file taken.

#include "platform/ignored_signal.hpp"
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace responda {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Bytes = std::vector<std::uint8_t>;

// Every wait of the test and of its copies is bounded, so that nothing hangs.
constexpr int WaitMilliseconds = 20'000;
constexpr unsigned CopyLifeSeconds = 40;
// A second copy that must outwait the first, however loaded the machine.
constexpr std::chrono::milliseconds PatientWait = 30s;

// In a copy: where it tells the test what it reached, and where it hears "go".
int toldFd = -1;
int goFd = -1;
int writesSeen = 0;
bool waitTold = false;

void tell(char what) {
    [[maybe_unused]] const ssize_t told = ::write(toldFd, &what, 1);
}

void awaitGo() {
    pollfd ready{goFd, POLLIN, 0};
    char go = 0;
    if (::poll(&ready, 1, WaitMilliseconds) == 1) {
        [[maybe_unused]] const ssize_t heard = ::read(goFd, &go, 1);
    }
}

// The first write puts down half of its bytes and is held there; the next finds the
// disk full, so the write is undone.
template <typename... Offset>
ssize_t holdHalf(ssize_t (*write)(int, const void*, std::size_t, Offset...), int fd,
                 const void* data, std::size_t count, Offset... offset) {
    if (writesSeen++ > 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t put = write(fd, data, count / 2, offset...);
    tell('h');
    awaitGo();
    return put;
}

ssize_t heldWrite(int fd, const void* data, std::size_t count) {
    return holdHalf(::write, fd, data, count);
}

ssize_t heldWriteAt(int fd, const void* data, std::size_t count, off_t offset) {
    return holdHalf(::pwrite, fd, data, count, offset);
}

int watchedLock(int fd, int operation) {
    const int result = ::flock(fd, operation);
    if (result != 0 && errno == EWOULDBLOCK && !waitTold) {
        waitTold = true;
        tell('w');
        errno = EWOULDBLOCK;
    }
    return result;
}

const WriteCalls HeldInsideItsWrite{heldWrite, heldWriteAt, ::flock};
const WriteCalls ToldOfItsWait{::write, ::pwrite, watchedLock};

// How a copy ended.
enum Outcome { Written = 0, Failed = 1, FoundBusy = 2, NeverEnded = 3 };

// One copy of the program as a process of its own, writing the file once.
class Copy {
  public:
    Copy(const std::function<void(PosixFileSystem&)>& write, WriteCalls calls,
         std::chrono::milliseconds lockWait) {
        int told[2];
        int go[2];
        if (::pipe(told) != 0 || ::pipe(go) != 0) {
            throw std::runtime_error("no pipes");
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(CopyLifeSeconds);
            toldFd = told[1];
            goFd = go[0];
            PosixFileSystem files(calls, lockWait);
            try {
                write(files);
            } catch (const PlatformError& failure) {
                ::_exit(std::string(failure.what()).find(" is busy: ") != std::string::npos
                            ? FoundBusy
                            : Failed);
            }
            ::_exit(Written);
        }
        ::close(told[1]);
        ::close(go[0]);
        told_ = told[0];
        go_ = go[1];
    }
    ~Copy() {
        letGo();
        ::close(told_);
        (void)outcome();
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // What the copy told: 'h' held in its write, 'w' waiting for the lock, or nothing
    // once it has ended.
    std::optional<char> heard() const {
        pollfd ready{told_, POLLIN, 0};
        char what = 0;
        if (::poll(&ready, 1, WaitMilliseconds) == 1 && ::read(told_, &what, 1) == 1) {
            return what;
        }
        return std::nullopt;
    }
    void letGo() {
        if (go_ >= 0) {
            const IgnoredSignal ended(SIGPIPE); // the copy may have ended already
            [[maybe_unused]] const ssize_t sent = ::write(go_, "g", 1);
            ::close(go_);
            go_ = -1;
        }
    }
    Outcome outcome() {
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            outcome_ = WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : NeverEnded;
            pid_ = 0;
        }
        return outcome_;
    }

  private:
    pid_t pid_ = 0;
    int told_ = -1;
    int go_ = -1;
    Outcome outcome_ = NeverEnded;
};

struct SharedFile {
    const char* name;
    std::optional<Bytes> before; // no value: missing
    // What a copy writes, its bytes all `fill`.
    std::function<void(PosixFileSystem&, const std::string&, std::uint8_t)> write;
    Bytes afterTheSecondCopy;
};

void PrintTo(const SharedFile& file, std::ostream* out) {
    *out << file.name;
}

Bytes filled(std::size_t count, std::uint8_t fill) {
    return Bytes(count, fill);
}

Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

constexpr std::uint8_t First = 'a';
constexpr std::uint8_t Second = 'b';
constexpr std::size_t ReportSize = 200;

void appendReport(PosixFileSystem& files, const std::string& path, std::uint8_t fill) {
    files.appendWhole(path, std::string(ReportSize, static_cast<char>(fill)));
}

void saveDefaults(PosixFileSystem& files, const std::string& path, std::uint8_t fill) {
    files.openRandomAccess(path)->writeWhole(0, filled(88, fill));
}

const Bytes EarlierReport = {'e', 'a', 'r', 'l', 'y', '\r', '\n'};
const Bytes EarlierDefaults = filled(100, 0x5A);

const SharedFile sharedFiles[] = {
    {"ReportAfterAnEarlierOne", EarlierReport, appendReport,
     joined(EarlierReport, filled(ReportSize, Second))},
    {"FirstReport", std::nullopt, appendReport, filled(ReportSize, Second)},
    {"DefaultsSavedAgain", EarlierDefaults, saveDefaults,
     joined(filled(88, Second), filled(12, 0x5A))},
    {"DefaultsFirstSaved", Bytes{}, saveDefaults, filled(88, Second)},
};

class TwoCopies : public ::testing::TestWithParam<SharedFile> {
  protected:
    void SetUp() override {
        directory_ = testing::freshFolder("responda-copies");
        path_ = (directory_ / "file").string();
        if (GetParam().before) {
            testing::writeFileBytes(path_, *GetParam().before);
        }
    }
    void TearDown() override { fs::remove_all(directory_); }

    std::function<void(PosixFileSystem&)> writing(std::uint8_t fill) const {
        return [this, fill](PosixFileSystem& files) { GetParam().write(files, path_, fill); };
    }
    std::optional<Bytes> held() const {
        if (!fs::exists(path_)) {
            return std::nullopt;
        }
        return testing::fileBytes(path_);
    }

    fs::path directory_;
    std::string path_;
};

// The first copy's undo takes back its own bytes only; the second copy's write,
// which waited for it, is whole.
TEST_P(TwoCopies, NeverUndoEachOthersWrites) {
    Copy first(writing(First), HeldInsideItsWrite, LockWait);
    ASSERT_EQ(first.heard(), 'h');
    Copy second(writing(Second), ToldOfItsWait, PatientWait);
    // Waiting for the lock, or (without one) done already.
    const std::optional<char> secondHeard = second.heard();
    first.letGo();
    EXPECT_EQ(first.outcome(), Failed);
    EXPECT_EQ(second.outcome(), Written);
    EXPECT_EQ(secondHeard, 'w') << "the second copy wrote while the first was in its write";
    EXPECT_EQ(held(), GetParam().afterTheSecondCopy);
}

// A copy kept waiting too long says the file is busy, and has written nothing.
TEST_P(TwoCopies, AWaitTooLongFindsTheFileBusy) {
    Copy first(writing(First), HeldInsideItsWrite, LockWait);
    ASSERT_EQ(first.heard(), 'h');
    Copy second(writing(Second), ToldOfItsWait, 100ms);
    ASSERT_EQ(second.heard(), 'w');
    EXPECT_EQ(second.heard(), std::nullopt) << "it has ended";
    EXPECT_EQ(second.outcome(), FoundBusy);
    first.letGo();
    EXPECT_EQ(first.outcome(), Failed);
    EXPECT_EQ(held(), GetParam().before);
}

// A copy that loads the defaults while another saves them waits for the save and its
// put-back, and reads the file whole, never some values new and others old.
TEST(TwoCopiesOfTheDefaults, AReadWaitsForTheWriteAndItsUndo) {
    const fs::path directory = testing::freshFolder("responda-copies");
    const std::string path = (directory / "RSP.INI").string();
    testing::writeFileBytes(path, EarlierDefaults);
    Copy saving([&](PosixFileSystem& files) { saveDefaults(files, path, First); },
                HeldInsideItsWrite, LockWait);
    ASSERT_EQ(saving.heard(), 'h');
    Copy loading(
        [&](PosixFileSystem& files) {
            if (files.openRandomAccess(path)->readAt(0, 100) != EarlierDefaults) {
                throw PlatformError("misread");
            }
        },
        ToldOfItsWait, PatientWait);
    const std::optional<char> loadingHeard = loading.heard();
    saving.letGo();
    EXPECT_EQ(saving.outcome(), Failed);
    EXPECT_EQ(loading.outcome(), Written) << "it read the file amid the save";
    EXPECT_EQ(loadingHeard, 'w');
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(OneFolder, TwoCopies, ::testing::ValuesIn(sharedFiles),
                         [](const ::testing::TestParamInfo<SharedFile>& file) {
                             return std::string(file.param.name);
                         });

} // namespace
} // namespace responda
