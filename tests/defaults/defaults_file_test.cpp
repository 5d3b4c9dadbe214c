/*
 * Loads and saves the defaults against an in-memory file system and checks the result byte by
 * byte. The layout table drives most tests: each slot gives a one-based byte position, a pointer
 * to the field held there and its built-in value, so the loops cover each slot without naming the
 * fields. Tests put bytes straight into the memory file, or save through the real code, then
 * compare loaded fields or stored bytes with the table. Short, missing, read-only and unopenable
 * files are covered as well.
 */
#include "defaults/defaults_file.hpp"
#include "defaults_layout.hpp"
#include "support/memory_files.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// Not zero, so a byte that was kept can be told from one that was zero-filled.
constexpr std::uint8_t Filler = 0xAA;

// Indexing creates the entry when it is absent, so calling this is enough to make the file exist.
// A test of a missing file must not call it before the load.
std::vector<std::uint8_t>& fileBytes(MemoryFileSystem& files) {
    return files.contents[DefaultsFileName];
}

// The file handle lives only until this returns, so the close is already in the activity log when
// a test looks at it.
void save(MemoryFileSystem& files, const DefaultValues& defaults) {
    auto file = openDefaultsFile(files);
    saveDefaults(*file, defaults);
}

DefaultValues allSetTo(float value) {
    DefaultValues d{};
    for (const StoredSlot& slot : defaultsLayout) {
        d.*slot.field = value;
    }
    return d;
}

// Takes a zero-based index, while slot positions count from 1: the value at position 42 covers
// indexes 41 to 44.
bool insideAValue(std::size_t index) {
    for (const StoredSlot& slot : defaultsLayout) {
        if (index + 1 >= slot.position && index + 1 < slot.position + 4) {
            return true;
        }
    }
    return false;
}

TEST(DefaultsFile, SavePutsEachValueAtItsPosition) {
    MemoryFileSystem files;
    save(files, builtInDefaults());
    const auto& bytes = fileBytes(files);
    ASSERT_EQ(bytes.size(), 88u);
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ(bitsAt(bytes, slot.position), std::bit_cast<std::uint32_t>(slot.builtIn))
            << "position " << slot.position;
    }
}

TEST(DefaultsFile, LoadTakesEachValueFromItsPositionWhateverTheGapsHold) {
    MemoryFileSystem files;
    auto& bytes = fileBytes(files);
    bytes.assign(100, Filler);
    // Each slot gets its own value (1.25, 2.25, ...), so two swapped fields would show. These
    // steps are exact in a float, which lets the second loop repeat the sequence and compare for
    // equality.
    float distinct = 1.25f;
    for (const StoredSlot& slot : defaultsLayout) {
        putFloat(bytes, slot.position, distinct);
        distinct += 1.0f;
    }
    const DefaultValues loaded = loadDefaults(files);
    distinct = 1.25f;
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ((loaded.*slot.field).value(), distinct) << "position " << slot.position;
        distinct += 1.0f;
    }
}

// The single 88-byte write runs over the gaps too, so the filler survives there only if the image
// written carries the bytes the file already held.
TEST(DefaultsFile, SaveLeavesGapsAndBytesAfterTheLastValueUntouched) {
    MemoryFileSystem files;
    fileBytes(files).assign(100, Filler);
    save(files, builtInDefaults());
    // One image from the start, written whole before the file is let go.
    EXPECT_EQ(files.activity, (std::vector<std::string>{"write RSP.INI 0 88", "close RSP.INI"}));
    const auto& bytes = fileBytes(files);
    ASSERT_EQ(bytes.size(), 100u);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (!insideAValue(index)) {
            EXPECT_EQ(bytes[index], Filler) << "byte " << index + 1;
        }
    }
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ(floatAt(bytes, slot.position), slot.builtIn);
    }
}

TEST(DefaultsFile, ShortFileLoadsZeroBytesPastItsEnd) {
    MemoryFileSystem files;
    auto& bytes = fileBytes(files);
    save(files, builtInDefaults());
    // The built-in 2.5 is 0x40200000, whose two low bytes are zero and would look the same as
    // missing ones. This pattern is stored as CD CC 8C 3F, so the cut leaves CD CC, and zeros for
    // the rest give 0x0000CCCD.
    putFloat(bytes, 42, std::bit_cast<float>(std::uint32_t{0x3F8CCCCD}));
    bytes.resize(43); // ends two bytes into unpaidPct
    const DefaultValues loaded = loadDefaults(files);
    for (const StoredSlot& slot : defaultsLayout) {
        const float value = (loaded.*slot.field).value();
        if (slot.position < 42) {
            EXPECT_EQ(value, slot.builtIn) << "position " << slot.position;
        } else if (slot.position == 42) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(value), 0x0000CCCDu);
        } else {
            EXPECT_EQ(value, 0.0f) << "position " << slot.position;
        }
    }
}

TEST(DefaultsFile, SaveIntoAShortFileKeepsItsBytesAndZeroFillsTheRest) {
    MemoryFileSystem files;
    fileBytes(files).assign(43, Filler);
    save(files, builtInDefaults());
    const auto& bytes = fileBytes(files);
    ASSERT_EQ(bytes.size(), 88u);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (!insideAValue(index)) {
            // Gap bytes the file already had stay as they were; those past its old end at 43
            // become zero.
            EXPECT_EQ(bytes[index], index < 43 ? Filler : 0) << "byte " << index + 1;
        }
    }
    // This value straddles the old end of the file, and the next one is the last, filling bytes 85
    // to 88.
    EXPECT_EQ(floatAt(bytes, 42), 2.5f);
    EXPECT_EQ(floatAt(bytes, 85), 4.0f);
}

// zeroBytes is both the size set up and the size expected after loading, so it must be 0 when the
// file is not present.
struct EmptyFileCase {
    const char* name;
    bool present;
    std::size_t zeroBytes;
};

class EmptyDefaultsFile : public ::testing::TestWithParam<EmptyFileCase> {};

TEST_P(EmptyDefaultsFile, LoadsElevenZerosAndIsAFirstRun) {
    MemoryFileSystem files;
    if (GetParam().present) {
        fileBytes(files).assign(GetParam().zeroBytes, 0);
    }
    const DefaultValues loaded = loadDefaults(files);
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ((loaded.*slot.field).value(), 0.0f) << "position " << slot.position;
    }
    EXPECT_TRUE(isFirstRun(loaded));
    // Has to come before the fileBytes call below, which would itself create the entry.
    ASSERT_EQ(files.contents.count(DefaultsFileName), 1u) << "a missing file is created";
    EXPECT_EQ(fileBytes(files).size(), GetParam().zeroBytes) << "loading writes nothing";
}

std::string emptyFileCaseName(const ::testing::TestParamInfo<EmptyFileCase>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(DefaultsFile, EmptyDefaultsFile,
                         ::testing::Values(EmptyFileCase{"Missing", false, 0},
                                           EmptyFileCase{"Empty", true, 0},
                                           EmptyFileCase{"ZeroFilled", true, 88}),
                         emptyFileCaseName);

// One field is set at a time, so a first-run check that overlooked a field would fail at that
// position. This relies on each built-in value being non-zero.
TEST(DefaultsFile, AnySingleNonZeroFieldIsNotAFirstRun) {
    for (const StoredSlot& slot : defaultsLayout) {
        DefaultValues d{};
        d.*slot.field = slot.builtIn;
        EXPECT_FALSE(isFirstRun(d)) << "position " << slot.position;
    }
}

TEST(DefaultsFile, ReadOnlyFileLoadsButRefusesTheSave) {
    MemoryFileSystem files;
    save(files, builtInDefaults());
    // A copy, not a reference: a reference would compare the file with itself at the end.
    const std::vector<std::uint8_t> before = fileBytes(files);
    files.readOnly.insert(DefaultsFileName);

    const DefaultValues loaded = loadDefaults(files);
    EXPECT_EQ(loaded.profitMarginPct.value(), 23.0f);
    EXPECT_EQ(loaded.creditCardPremiumPct.value(), 4.0f);

    // The values differ from the saved ones, so even a partial write would show in the comparison
    // below. The helper both opens and saves, and the refusal may come from either step.
    EXPECT_THROW(save(files, allSetTo(1.0f)), PlatformError);
    EXPECT_EQ(fileBytes(files), before);
}

// The failure must not pass for a file of zeros, which would count as a first run.
TEST(DefaultsFile, UnopenableFileFailsToLoad) {
    MemoryFileSystem files;
    files.unopenable.insert(DefaultsFileName);
    EXPECT_THROW(loadDefaults(files), PlatformError);
}

} // namespace
} // namespace responda::testing
