/*
 * Saves the built-in defaults through a symbolic link to a real file, then checks that the file
 * kept its identity and that its bytes changed only in the layout's slots.
 */
#include "defaults/defaults_file.hpp"
#include "defaults_layout.hpp"
#include "platform/posix_files.hpp"
#include "support/disk_files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace responda::testing {
namespace {

namespace fs = std::filesystem;

// Follows symbolic links. If the call fails, the test is marked as failed and goes on with a
// zeroed status.
struct stat statusOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0);
    return status;
}

// The save writes into the file itself: whatever points to it sees the new values,
// and it keeps its place, owner and rights.
TEST(DefaultsFileOnDisk, SaveKeepsTheFileItselfWithItsLinksAndRights) {
    const fs::path directory = freshFolder("responda-defaults");
    const fs::path stored = directory / "stored.dat";
    // A known fill, so a stray write outside the slots shows in the final comparison.
    std::vector<std::uint8_t> before(100, 0x5A);
    writeFileBytes(stored, before);
    fs::permissions(stored, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    fs::create_hard_link(stored, directory / "hard.dat");
    fs::create_symlink(stored, directory / "RSP.INI");
    // Taken after the hard link is made and the rights are set, so it describes the file just
    // before the save.
    const struct stat original = statusOf(stored);

    PosixFileSystem files;
    auto file = files.openRandomAccess((directory / "RSP.INI").string());
    saveDefaults(*file, builtInDefaults());

    EXPECT_TRUE(fs::is_symlink(directory / "RSP.INI"));
    const struct stat after = statusOf(stored);
    // Writing a new file and renaming it into place would change the inode.
    EXPECT_EQ(after.st_ino, original.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode, original.st_mode);
    EXPECT_EQ(after.st_uid, original.st_uid);
    // Read through the hard link, which would still show the old bytes had the file been replaced.
    const std::vector<std::uint8_t> saved = fileBytes(directory / "hard.dat");
    ASSERT_EQ(saved.size(), 100u);
    std::vector<std::uint8_t> expected = before;
    for (const StoredSlot& slot : defaultsLayout) {
        putFloat(expected, slot.position, slot.builtIn);
    }
    EXPECT_EQ(saved, expected);
    fs::remove_all(directory);
}

} // namespace
} // namespace responda::testing
