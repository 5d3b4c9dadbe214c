/*
 * Exercises the defaults code against an in-memory file system, so each test can set the exact
 * bytes of RSP.INI beforehand and inspect them afterwards. The file tests walk defaultsLayout to
 * place or expect eleven floats, and treat the bytes between and after them as separate territory
 * that a save must leave alone. The normalisation tests skip the file: they start from the
 * built-in values, change a rate or a field, and compare the derived percentages and shares, or
 * the kind of failure thrown. Several tests fill the target with odd values first, so that a
 * result left over from before cannot pass as a fresh one.
 */
#include "defaults/defaults_file.hpp"
#include "defaults_layout.hpp"
#include "support/memory_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace responda::testing {
namespace {

// Not zero, so an untouched byte can be told from one that was zero-filled.
constexpr std::uint8_t Filler = 0xAA;

// Indexing creates an empty entry when there is none, so calling this makes the file exist. Tests
// of a missing file must not call it before the load.
std::vector<std::uint8_t>& fileBytes(MemoryFileSystem& files) {
    return files.contents[DefaultsFileName];
}

// The handle goes out of scope on return, so the close is already recorded in files.activity when
// a test looks there.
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

// Takes a 0-based index, while slot positions are 1-based, hence the + 1. Position 8 covers bytes
// 8 to 11, so indexes 7 to 10 are inside and index 11 is in a gap.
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
    // The last value starts at byte 85 and takes four bytes, so a new file ends at 88.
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
    // The values run 1.25, 2.25 up to 11.25. All differ, so two swapped fields show up, and all
    // are exact in a float, so plain equality works.
    float distinct = 1.25f;
    for (const StoredSlot& slot : defaultsLayout) {
        putFloat(bytes, slot.position, distinct);
        distinct += 1.0f;
    }
    DefaultValues loaded{};
    loadDefaults(files, loaded);
    distinct = 1.25f;
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ((loaded.*slot.field).value(), distinct) << "position " << slot.position;
        distinct += 1.0f;
    }
}

TEST(DefaultsFile, SaveLeavesGapsAndBytesAfterTheLastValueUntouched) {
    MemoryFileSystem files;
    fileBytes(files).assign(100, Filler);
    save(files, builtInDefaults());
    // One image from the start, written whole before the file is let go.
    EXPECT_EQ(files.activity, (std::vector<std::string>{"write RSP.INI 0 88", "close RSP.INI"}));
    const auto& bytes = fileBytes(files);
    ASSERT_EQ(bytes.size(), 100u);
    // Covers the gaps and also bytes 89 to 100, which lie beyond the last value.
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
    // The built-in 2.5 is 0x40200000, whose two low bytes are zero, so cutting it would look the
    // same as reading nothing. 0x3F8CCCCD is stored as CD CC 8C 3F; the cut keeps CD CC, which
    // must load as 0x0000CCCD.
    putFloat(bytes, 42, std::bit_cast<float>(std::uint32_t{0x3F8CCCCD}));
    bytes.resize(43); // ends two bytes into unpaidPct
    // Starts every stored field at 99, so the zeros expected below can only come from the load.
    DefaultValues loaded = allSetTo(99.0f);
    loadDefaults(files, loaded);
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
            // Byte 43 was the old end: gap bytes before it keep the filler, and later ones were
            // added by the save and must be zero.
            EXPECT_EQ(bytes[index], index < 43 ? Filler : 0) << "byte " << index + 1;
        }
    }
    // This value straddles the old end, with bytes 42 and 43 overwritten and 44 and 45 appended.
    EXPECT_EQ(floatAt(bytes, 42), 2.5f);
    EXPECT_EQ(floatAt(bytes, 85), 4.0f);
}

struct EmptyFileCase {
    const char* name;
    bool present;
    // Also the size expected after the load, which is why the missing file has 0 here.
    std::size_t zeroBytes;
};

class EmptyDefaultsFile : public ::testing::TestWithParam<EmptyFileCase> {};

TEST_P(EmptyDefaultsFile, LoadsElevenZerosAndIsAFirstRun) {
    MemoryFileSystem files;
    if (GetParam().present) {
        fileBytes(files).assign(GetParam().zeroBytes, 0);
    }
    DefaultValues loaded = allSetTo(7.0f);
    loadDefaults(files, loaded);
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ((loaded.*slot.field).value(), 0.0f) << "position " << slot.position;
    }
    EXPECT_TRUE(isFirstRun(loaded));
    // Has to come before fileBytes below, which would itself create the entry and hide a load that
    // did not.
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

TEST(DefaultsFile, AnySingleNonZeroFieldIsNotAFirstRun) {
    for (const StoredSlot& slot : defaultsLayout) {
        DefaultValues d{};
        // Every built-in value is non-zero, so one such field at a time must be enough to rule out
        // a first run.
        d.*slot.field = slot.builtIn;
        EXPECT_FALSE(isFirstRun(d)) << "position " << slot.position;
    }
}

TEST(DefaultsFile, ReadOnlyFileLoadsButRefusesTheSave) {
    MemoryFileSystem files;
    save(files, builtInDefaults());
    // A copy, not a reference, since a reference would follow any change made by the refused save.
    const std::vector<std::uint8_t> before = fileBytes(files);
    files.readOnly.insert(DefaultsFileName);

    DefaultValues loaded{};
    loadDefaults(files, loaded);
    // The first and last values in the file stand for the whole load.
    EXPECT_EQ(loaded.profitMarginPct.value(), 23.0f);
    EXPECT_EQ(loaded.creditCardPremiumPct.value(), 4.0f);

    EXPECT_THROW(save(files, allSetTo(1.0f)), PlatformError);
    EXPECT_EQ(fileBytes(files), before);
}

TEST(DefaultsFile, UnopenableFileFailsToLoad) {
    MemoryFileSystem files;
    files.unopenable.insert(DefaultsFileName);
    DefaultValues loaded{};
    EXPECT_THROW(loadDefaults(files, loaded), PlatformError);
}

// Expected results are worked out in long double and rounded to float once, here, so they can be
// compared exactly with the stored figures.
float stored(long double value) {
    return static_cast<float>(value);
}

TEST(Normalisation, TurnsPercentsIntoFractionsAndSplitsTheBadOrders) {
    DefaultValues d = builtInDefaults();
    normaliseDefaults(d);
    EXPECT_EQ(d.profitMarginPct.value(), stored(23.0L / 100));
    EXPECT_EQ(d.fulfillmentPctOfPrice.value(), stored(24.0L / 100));
    EXPECT_EQ(d.creditCardSalesPct.value(), stored(55.0L / 100));
    EXPECT_EQ(d.creditCardPremiumPct.value(), stored(4.0L / 100));
    // The sum 11 + 2.5, left as a percent and not divided by 100 like the four above.
    EXPECT_EQ(d.badOrderPct.value(), 13.5f);
    const float returnShare = stored(11.0L / 13.5L);
    const float unpaidShare = stored(2.5L / 13.5L);
    EXPECT_EQ(d.returnShare.value(), returnShare);
    EXPECT_EQ(d.unpaidShare.value(), unpaidShare);
    // Starts from the share already rounded to float, not from 11 / 13.5 / 100 in one go, because
    // the two can differ in the last bit.
    EXPECT_EQ(d.returnShareOver100.value(), stored(static_cast<long double>(returnShare) / 100));
    EXPECT_EQ(d.unpaidShareOver100.value(), stored(static_cast<long double>(unpaidShare) / 100));
    // Rates and dollar amounts stay as typed.
    EXPECT_EQ(d.returnPct.value(), 11.0f);
    EXPECT_EQ(d.unpaidPct.value(), 2.5f);
    EXPECT_EQ(d.fulfillmentCostPerOrder.value(), 11.75f);
    EXPECT_EQ(d.returnCostPerOrder.value(), 5.0f);
    EXPECT_EQ(d.mailCostPerThousand.value(), 450.0f);
    EXPECT_EQ(d.averageOrder.value(), 48.0f);
    EXPECT_EQ(d.collectCostPerUnpaid.value(), 2.6f);
}

struct ZeroRateCase {
    const char* name;
    float returnPct;
    float unpaidPct;
    float returnShare;
    float unpaidShare;
};

class ZeroRateNormalisation : public ::testing::TestWithParam<ZeroRateCase> {};

// The second load of a run must not keep the shares of the first.
TEST_P(ZeroRateNormalisation, ZeroRateHasNoShareEvenAfterAnEarlierLoad) {
    DefaultValues d = builtInDefaults();
    normaliseDefaults(d);
    // Both shares must be non-zero here, or the zeros expected later would prove nothing about
    // stale values.
    ASSERT_NE(d.returnShare.value(), 0.0f);
    ASSERT_NE(d.unpaidShare.value(), 0.0f);

    // Loading again replaces the eleven fields and keeps the derived ones.
    for (const StoredSlot& slot : defaultsLayout) {
        d.*slot.field = slot.builtIn;
    }
    // Set after the loop, which has just put both rates back to 11 and 2.5.
    d.returnPct = GetParam().returnPct;
    d.unpaidPct = GetParam().unpaidPct;
    normaliseDefaults(d);
    EXPECT_EQ(d.returnShare.value(), GetParam().returnShare);
    EXPECT_EQ(d.unpaidShare.value(), GetParam().unpaidShare);
    EXPECT_EQ(d.returnShareOver100.value(),
              stored(static_cast<long double>(GetParam().returnShare) / 100));
    EXPECT_EQ(d.unpaidShareOver100.value(),
              stored(static_cast<long double>(GetParam().unpaidShare) / 100));
}

std::string zeroRateCaseName(const ::testing::TestParamInfo<ZeroRateCase>& tested) {
    return tested.param.name;
}

// With no returns, the unpaid share is 2.5 / 2.5 = 1 and the return share is 0. With neither rate,
// both shares are 0 and nothing is thrown, although the sum is zero.
INSTANTIATE_TEST_SUITE_P(Rates, ZeroRateNormalisation,
                         ::testing::Values(ZeroRateCase{"NoReturns", 0.0f, 2.5f, 0.0f, 1.0f},
                                           ZeroRateCase{"NoUnpaid", 11.0f, 0.0f, 1.0f, 0.0f},
                                           ZeroRateCase{"Neither", 0.0f, 0.0f, 0.0f, 0.0f}),
                         zeroRateCaseName);

// Unlike two zero rates, non-zero rates that cancel do reach the division: 5 + -5 leaves 0 as the
// divisor.
TEST(Normalisation, RatesAddingUpToZeroDivideByZero) {
    const std::pair<float, float> cancelling[] = {{5.0f, -5.0f}, {-2.5f, 2.5f}};
    for (const auto& [returnPct, unpaidPct] : cancelling) {
        DefaultValues d = builtInDefaults();
        d.returnPct = returnPct;
        d.unpaidPct = unpaidPct;
        // Caught by hand because the kind of the failure is checked, not just its type.
        try {
            normaliseDefaults(d);
            ADD_FAILURE() << "no failure for " << returnPct << " and " << unpaidPct;
        } catch (const CalculationFailure& failure) {
            EXPECT_EQ(failure.kind(), CalculationFailure::Kind::DivisionByZero);
        }
    }
}

// Each of the eleven fields is tried with three odd values, including fields that normalising
// otherwise leaves as they are. An infinite returnPct must report Overflow, even though infinity
// divided by infinity would give a NaN.
TEST(Normalisation, InfinityOrNaNInAnyFieldFails) {
    using Kind = CalculationFailure::Kind;
    const std::pair<float, Kind> oddValues[] = {
        {std::numeric_limits<float>::infinity(), Kind::Overflow},
        {-std::numeric_limits<float>::infinity(), Kind::Overflow},
        {std::numeric_limits<float>::quiet_NaN(), Kind::Invalid}};
    for (const StoredSlot& slot : defaultsLayout) {
        for (const auto& [odd, kind] : oddValues) {
            DefaultValues d = builtInDefaults();
            d.*slot.field = odd;
            try {
                normaliseDefaults(d);
                ADD_FAILURE() << "no failure at position " << slot.position << " holding " << odd;
            } catch (const CalculationFailure& failure) {
                EXPECT_EQ(failure.kind(), kind) << "position " << slot.position;
            }
        }
    }
}

} // namespace
} // namespace responda::testing
