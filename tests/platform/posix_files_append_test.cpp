/*
 * Appends reports to real files in a fresh folder and checks both the failure's text and what is
 * left on disk. Most tests go through appendFailure, which turns a PlatformError into a string, so
 * that success and failure are compared alike. Failures are brought about by the system itself: a
 * full device, a file size limit, permissions, or a FIFO without a reader. The size limit belongs
 * to the whole process, so a test that lowers it must put it back before it ends.
 */
#include "platform/file_descriptor.hpp"
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"
#include "support/ordinary_user.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace responda {
namespace {

using testing::fileText;

namespace fs = std::filesystem;

const std::string Earlier = "an earlier report\r\n";
const std::string Report = "\r\n\r\n   Heading\r\n\r\n Number mailed: ...\r\n";

class ReportAppend : public ::testing::Test {
  protected:
    void SetUp() override {
        directory_ = testing::freshFolder("responda-report");
        file_ = directory_ / "RS-REPT.TXT";
    }
    void TearDown() override {
        // A test may leave the folder without write permission, and then its entries could not be
        // removed by an ordinary user.
        fs::permissions(directory_, fs::perms::owner_all);
        fs::remove_all(directory_);
    }

    void writeEarlier() { std::ofstream(file_, std::ios::binary) << Earlier; }

    // The failure's text, or "" when the append succeeded.
    std::string appendFailure() {
        try {
            files_.appendWhole(file_.string(), Report);
        } catch (const PlatformError& failure) {
            return failure.what();
        }
        return "";
    }

    fs::path directory_;
    fs::path file_;
    PosixFileSystem files_;
};

TEST_F(ReportAppend, CreatesAMissingFileThenAppendsAfterTheLastByte) {
    EXPECT_EQ(appendFailure(), "");
    EXPECT_EQ(appendFailure(), "");
    EXPECT_EQ(fileText(file_), Report + Report);
}

TEST_F(ReportAppend, NeverTruncatesAnExistingFile) {
    writeEarlier();
    EXPECT_EQ(appendFailure(), "");
    EXPECT_EQ(fileText(file_), Earlier + Report);
}

TEST_F(ReportAppend, ADirectoryOfThatNameIsRefusedAndLeftAlone) {
    fs::create_directory(file_);
    EXPECT_EQ(appendFailure(), "Is a directory");
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_TRUE(fs::is_empty(file_));
}

TEST_F(ReportAppend, ALinkToAFullDiskFailsWithTheSystemsText) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // The append follows the link, and /dev/full lets itself be opened but fails writes with
    // ENOSPC, so the error comes from the write and not from the open.
    fs::create_symlink("/dev/full", file_);
    EXPECT_EQ(appendFailure(), "No space left on device");
}

int writesSeen = 0;

ssize_t countedWrite(int fd, const void* data, std::size_t count) {
    ++writesSeen;
    return ::write(fd, data, count);
}

// An append-only file could not be cut back: nothing is written that would not fit.
TEST_F(ReportAppend, AReportThatWouldPassTheSizeLimitIsRefusedBeforeAnythingIsWritten) {
    writeEarlier();
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // One byte too few: Earlier has 19 bytes and Report 39, so the file would end at 58 and the
    // limit is 57. Only the soft limit is changed; the hard one stays, which lets the process
    // raise the soft one again.
    small.rlim_cur = Earlier.size() + Report.size() - 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    PosixFileSystem counted(WriteCalls{countedWrite, ::pwrite});
    std::string failure;
    try {
        counted.appendWhole(file_.string(), Report);
    } catch (const PlatformError& refused) {
        failure = refused.what();
    }
    small.rlim_cur = Earlier.size() + Report.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // This append goes through files_, not through counted, so its write does not add to
    // writesSeen, which must still be 0 below.
    const std::string failureAtTheLimit = appendFailure();
    // The old limit comes back before the results are compared, since the limit would also hold
    // for test output that goes to a file.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(writesSeen, 0);
    EXPECT_EQ(failureAtTheLimit, "") << "a report that just fits is refused";
    EXPECT_EQ(fileText(file_), Earlier + Report);
}

TEST_F(ReportAppend, AFailedFirstReportLeavesNoFileBehind) {
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Less than the 39 bytes of Report, and the file does not exist yet: not even an empty one or
    // its first five bytes may stay.
    small.rlim_cur = 5;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failure = appendFailure();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    EXPECT_EQ(failure, "File too large");
    EXPECT_FALSE(fs::exists(file_));

    // The next report creates it as usual.
    EXPECT_EQ(appendFailure(), "");
    EXPECT_EQ(fileText(file_), Report);
}

TEST_F(ReportAppend, AReadOnlyFileOrFolderIsRefusedAndLeftAlone) {
    writeEarlier();
    fs::permissions(file_, fs::perms::owner_read);
    // Permission bits do not stop root, so the append is made as an ordinary user even when the
    // tests run as root.
    EXPECT_EQ(testing::asOrdinaryUser(directory_, [&] { return appendFailure(); }),
              "Permission denied");
    EXPECT_EQ(fileText(file_), Earlier);

    // The file goes first, while the folder can still be written: removing an entry needs write
    // permission on the folder. Read and execute alone then let the name be looked up but not
    // created.
    fs::remove(file_);
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(testing::asOrdinaryUser(directory_, [&] { return appendFailure(); }),
              "Permission denied");
    EXPECT_FALSE(fs::exists(file_));
}

// Opening a FIFO for writing waits for a reader unless told not to; the test ends
// itself by SIGALRM if the append ever waits.
TEST_F(ReportAppend, AFifoWithoutAReaderFailsAtOnce) {
    ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
    // The death test runs this block in a child process, so the alarm can end that child but not
    // the test program.
    EXPECT_EXIT(
        {
            alarm(5);
            ::_exit(appendFailure() == "No such device or address" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fs::status(file_).type(), fs::file_type::fifo);
}

// A FIFO with a reader gets a report larger than the pipe holds: the descriptor waits
// for the reader again once it is open.
TEST_F(ReportAppend, AFifoWithAReaderGetsTheWholeReport) {
    ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
    // The reader must be there before the writer starts, or the append would fail as in the test
    // above. O_NONBLOCK lets this open return though nobody is writing yet.
    const FileDescriptor reader(::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(reader.isOpen());
    // Four times the 64 KiB that a Linux pipe holds by default, so the append cannot end before
    // the reader has taken some of it.
    const std::string large(256 * 1024, 'x');
    std::string failure = "not ended";
    // The thread sets `failure`, which is read again only after the join, so the two threads never
    // touch it at once.
    std::thread writer([&] {
        try {
            files_.appendWhole(file_.string(), large);
            failure = "";
        } catch (const PlatformError& refused) {
            failure = refused.what();
        }
    });
    // The pipe fills before anything is read: the writer must wait for the reader.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::size_t received = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[65536];
    while (received < large.size() && std::chrono::steady_clock::now() < deadline) {
        // The short wait lets the loop look at its deadline ten times a second. Poll also wakes
        // when the writer has closed its end, and the read then gives 0, which adds nothing.
        pollfd ready{reader.get(), POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0) {
            const ssize_t got = ::read(reader.get(), buffer, sizeof buffer);
            received += got > 0 ? static_cast<std::size_t>(got) : 0;
        }
    }
    writer.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(received, large.size());
}

} // namespace
} // namespace responda
