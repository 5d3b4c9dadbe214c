/*
 * Exercises reading and writing at positions in real files, in a folder made for each test and
 * removed after it. A read past the end is filled with zeros and a write past it lengthens the
 * file, so callers can treat a short or new file like a full one. Files are checked again by
 * separate means, so what reached the disk is tested and not just what the object reports.
 */
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"
#include "support/ordinary_user.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace responda {
namespace {

using testing::fileBytes;

class PosixFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        directory_ = testing::freshFolder("responda-files");
        // The name alone is set; the file does not exist until a test writes or opens it.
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
    // Bytes 84 to 87 of an empty file: the zeros are made up for the caller, and the size checked
    // below stays 0.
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
    // The file ends after byte 42, so two of the four bytes are real and two are filled in.
    EXPECT_EQ(file->readAt(41, 4), (std::vector<std::uint8_t>{0xCD, 0xCC, 0, 0}));
}

TEST_F(PosixFiles, WritesTouchOnlyTheirOwnBytes) {
    writeFile(std::vector<std::uint8_t>(10, 0xAA));
    auto file = files_.openRandomAccess(file_.string());
    const std::uint8_t value[] = {1, 2, 3, 4};
    file->writeWhole(2, value);
    // The file ends at byte 10, so this leaves bytes 10 to 13 as a gap that reads as zeros and
    // makes the file 18 bytes long.
    file->writeWhole(14, value);
    file->close();
    EXPECT_EQ(fileBytes(file_), (std::vector<std::uint8_t>{0xAA, 0xAA, 1, 2, 3, 4, 0xAA, 0xAA, 0xAA,
                                                           0xAA, 0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST_F(PosixFiles, AFileThatMayNotBeWrittenStillReadsButRefusesWrites) {
    writeFile({7, 8, 9, 10});
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
    // Permission bits do not stop root, so the attempt is made as an ordinary user, and its
    // outcome comes back as text. Opening must succeed even so: the refusal belongs to the write.
    const std::string seen = testing::asOrdinaryUser(directory_, [&] {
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

} // namespace
} // namespace responda
