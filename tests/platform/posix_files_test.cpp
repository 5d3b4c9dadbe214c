/*
 * Exercises random access to real files: reads past the end, writes in place, and the reasons
 * given when a file may not be written. Each test gets a fresh folder with the path of an RSP.INI
 * in it, not yet created. The refusal tests mostly go through whyNotWritable, which opens the
 * file, asks for room for a save and joins the failure's lines into one string. Conditions that
 * would hold for the whole process, a size limit or a read-only mount, are lifted again or kept to
 * a child process.
 */
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"
#include "support/ordinary_user.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace responda {
namespace {

using testing::fileBytes;

class PosixFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        directory_ = testing::freshFolder("responda-files");
        file_ = directory_ / "RSP.INI";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    void writeFile(const std::vector<std::uint8_t>& bytes) {
        testing::writeFileBytes(file_, bytes);
    }

    std::filesystem::path directory_;
    std::filesystem::path file_;
    PosixFileSystem files_;
};

TEST_F(PosixFiles, AMissingFileIsCreatedEmptyAndReadsZeroBytes) {
    auto file = files_.openRandomAccess(file_.string());
    // The file is empty, so bytes 84 to 87 all lie past its end and read as zeros; the size
    // checked below shows that reading did not lengthen it.
    EXPECT_EQ(file->readAt(84, 4), std::vector<std::uint8_t>(4, 0));
    file->close();
    ASSERT_TRUE(std::filesystem::exists(file_));
    EXPECT_EQ(std::filesystem::file_size(file_), 0u);
}

TEST_F(PosixFiles, AReadCutByTheEndKeepsTheBytesThereAndZerosTheRest) {
    std::vector<std::uint8_t> bytes(43, 0x11);
    bytes[41] = 0xCD;
    bytes[42] = 0xCC;
    writeFile(bytes);
    auto file = files_.openRandomAccess(file_.string());
    // Bytes 41 and 42 are the last of the 43; 43 and 44 are not there and come back as zeros.
    EXPECT_EQ(file->readAt(41, 4), (std::vector<std::uint8_t>{0xCD, 0xCC, 0, 0}));
}

TEST_F(PosixFiles, WritesTouchOnlyTheirOwnBytes) {
    writeFile(std::vector<std::uint8_t>(10, 0xAA));
    auto file = files_.openRandomAccess(file_.string());
    const std::uint8_t value[] = {1, 2, 3, 4};
    file->writeWhole(2, value);
    // The file has ten bytes, so this write starts four past its end: bytes 10 to 13 become a gap
    // of zeros and the file grows to 18.
    file->writeWhole(14, value);
    file->close();
    EXPECT_EQ(fileBytes(file_), (std::vector<std::uint8_t>{0xAA, 0xAA, 1, 2, 3, 4, 0xAA, 0xAA, 0xAA,
                                                           0xAA, 0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST_F(PosixFiles, AFileThatMayNotBeWrittenStillReadsButRefusesWrites) {
    writeFile({7, 8, 9, 10});
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
    const std::string seen = testing::asOrdinaryUser(directory_, [&] {
        // Opening must succeed with read permission alone; the refusal is due at the write, which
        // is why only that stands in the try block.
        auto file = files_.openRandomAccess(file_.string());
        const std::vector<std::uint8_t> read = file->readAt(0, 4);
        std::string result = read == std::vector<std::uint8_t>{7, 8, 9, 10} ? "read" : "misread";
        const std::uint8_t value[] = {1, 2, 3, 4};
        try {
            file->writeWhole(0, value);
            result += ", written";
        } catch (const PlatformError& refused) {
            result += std::string(", refused: ") + refused.what();
        }
        return result;
    });
    EXPECT_EQ(seen, "read, refused: Permission denied");
    EXPECT_EQ(fileBytes(file_), (std::vector<std::uint8_t>{7, 8, 9, 10}));
}

// As much as a save of the defaults writes.
constexpr std::uint64_t SaveSize = 88;

// What opening the file and making sure it may be written as far as a save writes
// tells: "writable", or the failure's lines.
std::string whyNotWritable(PosixFileSystem& files, const std::string& name) {
    try {
        // Opening stands inside the try block too, so a file that cannot be opened or created is
        // told in the same way as one that refuses the save.
        files.openRandomAccess(name)->requireWritable(SaveSize);
    } catch (const PlatformError& refused) {
        std::string told = refused.what();
        for (const std::string& line : refused.moreLines()) {
            told += "\n" + line;
        }
        return told;
    }
    return "writable";
}

int writesSeen = 0;

ssize_t countedWrite(int fd, const void* data, std::size_t count, off_t offset) {
    ++writesSeen;
    return ::pwrite(fd, data, count, offset);
}

// Runs `act` under a file size limit of that many bytes, then lifts the limit again.
void underSizeLimit(rlim_t bytes, const std::function<void()>& act) {
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // The hard limit is left alone, so that an unprivileged process may raise the soft one again.
    limited.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    act();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
}

// A save the limit would stop part-way is refused whole, and can be told before the
// user answers a thing; the limit counts even below a file already longer than it.
TEST_F(PosixFiles, AFileSizeLimitBelowTheWriteIsToldBeforeAnythingIsWritten) {
    const std::vector<std::uint8_t> earlier(100, 0x5A);
    writeFile(earlier);
    PosixFileSystem counted(WriteCalls{::write, countedWrite});
    std::string belowTheSave;
    std::string saved;
    std::string atTheSave;
    // With a limit of 87 a save of 88 bytes lacks one byte of room, although the file already has
    // 100. The results are only gathered here and are compared once the limit is lifted.
    underSizeLimit(SaveSize - 1, [&] {
        belowTheSave = whyNotWritable(counted, file_.string());
        try {
            counted.openRandomAccess(file_.string())
                ->writeWhole(0, std::vector<std::uint8_t>(SaveSize, 0x11));
            saved = "saved";
        } catch (const PlatformError& refused) {
            saved = refused.what();
        }
    });
    underSizeLimit(SaveSize, [&] { atTheSave = whyNotWritable(counted, file_.string()); });
    EXPECT_EQ(belowTheSave, "File too large");
    EXPECT_EQ(saved, "File too large");
    EXPECT_EQ(writesSeen, 0);
    EXPECT_EQ(atTheSave, "writable") << "a save that just fits is refused";
    // The check at a limit of 88 found the file writable without writing to it, so all 100 earlier
    // bytes must still be there.
    EXPECT_EQ(fileBytes(file_), earlier);
}

TEST_F(PosixFiles, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    EXPECT_EQ(whyNotWritable(files_, file_.string()), "RSP.INI is not a regular file");
    std::filesystem::remove(file_);
    // The link is followed to a device, yet the message gives the name that was asked for and not
    // the link's target.
    std::filesystem::create_symlink("/dev/zero", file_);
    EXPECT_EQ(whyNotWritable(files_, file_.string()), "RSP.INI is not a regular file");
    std::filesystem::remove(file_);
    std::filesystem::create_directory(file_);
    EXPECT_EQ(whyNotWritable(files_, file_.string()), "Is a directory");
}

TEST_F(PosixFiles, AFileThatCannotBeCreatedNamesItsFolder) {
    // Without write permission on the folder no new entry can be made. The first line expected is
    // the system's reason; the other two come from moreLines.
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    EXPECT_EQ(
        testing::asOrdinaryUser(directory_, [&] { return whyNotWritable(files_, file_.string()); }),
        "Permission denied\nRSP.INI cannot be created in the folder\n" + directory_.string());
    // Given back here because TearDown removes the folder without changing its permissions first.
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
}

// A real read-only file system: the folder mounted again read-only, in a mount namespace
// of a child's own, where the machine lets an unprivileged process have one.
TEST_F(PosixFiles, OnAReadOnlyFileSystemTheReasonIsTheFileSystems) {
    writeFile({7, 8, 9, 10});
    constexpr int NoNamespace = 2;
    // Mounts made in the child's own namespace stay out of the parent's sight. The child answers
    // by its exit status, as a failed expectation noted in its copy of the memory would not reach
    // the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(30);
        // Root may make a mount namespace directly; another user needs a user namespace along with
        // it to be allowed to mount.
        const int namespaces = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        // The order matters. The mounts are first made private, so that nothing spreads back to
        // the machine; the folder is then bound onto itself to become a mount point, and only a
        // mount point can be remounted read-only.
        if (::unshare(namespaces) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(directory_.c_str(), directory_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, directory_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) != 0) {
            ::_exit(NoNamespace);
        }
        // A file that exists gives the system's reason alone; one that would have to be created
        // adds the lines about its folder.
        const bool told = whyNotWritable(files_, file_.string()) == "Read-only file system" &&
                          whyNotWritable(files_, (directory_ / "new").string()) ==
                              "Read-only file system\nnew cannot be created in the folder\n" +
                                  directory_.string();
        ::_exit(told ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by its alarm has not exited by itself, so a hang fails here.
    ASSERT_TRUE(WIFEXITED(status));
    // A machine that forbids the mounts says nothing about the code under test, so the test is
    // skipped and not failed.
    if (WEXITSTATUS(status) == NoNamespace) {
        GTEST_SKIP() << "no mount namespace for this user here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the reasons were not the file system's";
    EXPECT_EQ(fileBytes(file_), (std::vector<std::uint8_t>{7, 8, 9, 10}));
}

} // namespace
} // namespace responda
