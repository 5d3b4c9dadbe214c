// A signal that ends the program, coming in the middle of a write that is cut short,
// acts only once the file is as it was.

#include "console/program_break.hpp"
#include "platform/break_signal.hpp"
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <tuple>
#include <unistd.h>

namespace responda {
namespace {

namespace fs = std::filesystem;

// What the file must hold when the signal acts; no value when it must not exist.
std::string watchedFile;
std::optional<std::vector<std::uint8_t>> expectedBytes;
int interruptingSignal = 0;
int writeCalls = 0;

// Only async-signal-safe calls: it runs in a signal handler.
bool fileIsAsExpected() {
    const int fd = ::open(watchedFile.c_str(), O_RDONLY);
    if (fd < 0) {
        return errno == ENOENT && !expectedBytes.has_value();
    }
    std::uint8_t held[256];
    const ssize_t got = ::read(fd, held, sizeof held);
    ::close(fd);
    return expectedBytes.has_value() && got == static_cast<ssize_t>(expectedBytes->size()) &&
           std::equal(expectedBytes->begin(), expectedBytes->end(), held);
}

void exitTellingWhetherTheFileIsAsItWas(int) {
    ::_exit(fileIsAsExpected() ? 0 : 1);
}

// The first write puts down half of its bytes, raises the signal and says how much it
// wrote; the next one finds the disk full.
ssize_t halfThenSignal(int fd, const void* data, std::size_t count) {
    if (writeCalls++ > 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t put = ::write(fd, data, count / 2);
    ::raise(interruptingSignal);
    return put;
}

ssize_t halfThenSignalAt(int fd, const void* data, std::size_t count, off_t offset) {
    if (writeCalls++ > 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t put = ::pwrite(fd, data, count / 2, offset);
    ::raise(interruptingSignal);
    return put;
}

struct InterruptedWrite {
    const char* name;
    std::optional<std::vector<std::uint8_t>> before; // no value: the file is missing
    std::function<void(PosixFileSystem&, const std::string&)> write;
};

void PrintTo(const InterruptedWrite& write, std::ostream* out) {
    *out << write.name;
}

const std::string Report(200, 'r');

const InterruptedWrite interruptedWrites[] = {
    {"SecondReport", std::vector<std::uint8_t>{'e', 'a', 'r', 'l', 'y', '\r', '\n'},
     [](PosixFileSystem& files, const std::string& name) { files.appendWhole(name, Report); }},
    {"FirstReport", std::nullopt,
     [](PosixFileSystem& files, const std::string& name) { files.appendWhole(name, Report); }},
    {"DefaultsSavedAgain", std::vector<std::uint8_t>(100, 0x5A),
     [](PosixFileSystem& files, const std::string& name) {
         auto file = files.openRandomAccess(name);
         file->writeWhole(0, std::vector<std::uint8_t>(88, 0x11));
     }},
};

class InterruptedWrites : public ::testing::TestWithParam<std::tuple<InterruptedWrite, int>> {
  protected:
    void SetUp() override { directory_ = testing::freshFolder("responda-signals"); }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path directory_;
};

TEST_P(InterruptedWrites, ActOnlyOnceTheFileIsAsItWas) {
    const auto& [write, signal] = GetParam();
    watchedFile = (directory_ / "file").string();
    expectedBytes = write.before;
    if (write.before) {
        testing::writeFileBytes(watchedFile, *write.before);
    }
    interruptingSignal = signal;
    EXPECT_EXIT(
        {
            if (signal == SIGINT) {
                installBreakHandler(); // the program's own: Ctrl+C raises a flag
            } else {
                std::signal(signal, exitTellingWhetherTheFileIsAsItWas);
            }
            PosixFileSystem files(WriteCalls{halfThenSignal, halfThenSignalAt});
            try {
                write.write(files, watchedFile);
            } catch (const ProgramBreak&) {
                ::_exit(fileIsAsExpected() ? 0 : 1);
            } catch (const PlatformError&) {
                ::_exit(2); // the failure was told and the break forgotten
            }
            ::_exit(3); // the write was taken as whole
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, InterruptedWrites,
    ::testing::Combine(::testing::ValuesIn(interruptedWrites),
                       ::testing::Values(SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGALRM, SIGUSR1)),
    [](const ::testing::TestParamInfo<std::tuple<InterruptedWrite, int>>& tested) {
        return std::string(std::get<0>(tested.param).name) + "_" +
               sigabbrev_np(std::get<1>(tested.param));
    });

} // namespace
} // namespace responda
