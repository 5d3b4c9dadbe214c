/*
 * Checks on real files that appendWhole adds a report completely or leaves the disk as it was.
 * Each test gets a fresh folder and a path in it, which may be missing, a file, a directory or a
 * link. appendFailure makes the attempt and returns the system's error text, and the test then
 * compares what is left on disk byte for byte. Write failures are provoked with /dev/full, a file
 * size limit and withdrawn permissions.
 */
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"
#include "support/ordinary_user.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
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
        // A test may have taken write permission from the folder, and without it an ordinary user
        // could not delete the entries inside.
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
    // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the failure comes from
    // the write. Clean-up removes the link, not the device.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    fs::create_symlink("/dev/full", file_);
    EXPECT_EQ(appendFailure(), "No space left on device");
}

TEST_F(ReportAppend, AWriteCutShortIsCutBackToTheOldLength) {
    writeEarlier();
    // The process may not grow the file past a few bytes more than it holds.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Earlier is 19 bytes, so the limit is 24 and only 5 of the report's 39 bytes fit. Only the
    // soft limit is lowered, because an ordinary process could not raise the hard one again.
    small.rlim_cur = Earlier.size() + 5;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failure = appendFailure();
    // The limit holds for the whole process, so it is lifted before any check can end the test or
    // write output.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(fileText(file_), Earlier);
}

TEST_F(ReportAppend, AFailedFirstReportLeavesNoFileBehind) {
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // The file does not exist yet, so undoing the 5 bytes that fit means removing it, not leaving
    // it empty.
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
    // Permission bits do not stop root, so the refusal only shows when the append runs as an
    // ordinary user.
    EXPECT_EQ(testing::asOrdinaryUser(directory_, [&] { return appendFailure(); }),
              "Permission denied");
    EXPECT_EQ(fileText(file_), Earlier);

    fs::remove(file_);
    // The file has to be removed before this, while the folder can still be written. Creating a
    // file needs write permission on the folder; execute stays so that the path can still be
    // looked up.
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(testing::asOrdinaryUser(directory_, [&] { return appendFailure(); }),
              "Permission denied");
    EXPECT_FALSE(fs::exists(file_));
}

} // namespace
} // namespace responda
