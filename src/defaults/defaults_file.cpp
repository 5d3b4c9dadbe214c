#include "defaults/defaults_file.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace responda {

namespace {

struct StoredField {
    Figure DefaultValues::*field;
    std::uint64_t offset; // 0-based
};

// In file order; the collection cost is asked seventh but stored ninth.
constexpr std::array<StoredField, 11> storedFields{{
    {&DefaultValues::profitMarginPct, 0},
    {&DefaultValues::fulfillmentPctOfPrice, 7},
    {&DefaultValues::fulfillmentCostPerOrder, 15},
    {&DefaultValues::returnPct, 24},
    {&DefaultValues::returnCostPerOrder, 32},
    {&DefaultValues::unpaidPct, 41},
    {&DefaultValues::mailCostPerThousand, 50},
    {&DefaultValues::averageOrder, 60},
    {&DefaultValues::collectCostPerUnpaid, 70},
    {&DefaultValues::creditCardSalesPct, 76},
    {&DefaultValues::creditCardPremiumPct, 84},
}};

float fromLittleEndian(const std::vector<std::uint8_t>& image, std::uint64_t offset) {
    const auto at = [&](std::uint64_t i) { return std::uint32_t{image[offset + i]}; };
    const std::uint32_t bits = at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
    return std::bit_cast<float>(bits);
}

std::array<std::uint8_t, 4> toLittleEndian(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

} // namespace

std::unique_ptr<RandomAccessFile> openDefaultsFile(FileSystem& files) {
    return files.openRandomAccess(DefaultsFileName);
}

DefaultValues loadDefaults(FileSystem& files) {
    auto file = openDefaultsFile(files);
    const DefaultValues defaults = readDefaults(*file);
    file->close();
    return defaults;
}

// The image in one read, so that a save another copy makes meanwhile is seen whole or
// not at all, never as some values old and others new.
DefaultValues readDefaults(RandomAccessFile& file) {
    const std::vector<std::uint8_t> image = file.readAt(0, DefaultsFileSize);
    DefaultValues defaults{};
    for (const StoredField& stored : storedFields) {
        defaults.*stored.field = Figure(fromLittleEndian(image, stored.offset));
    }
    return defaults;
}

DefaultValues builtInDefaults() {
    DefaultValues d{};
    d.profitMarginPct = 23;
    d.unpaidPct = 2.5f;
    d.returnCostPerOrder = 5;
    d.fulfillmentPctOfPrice = 24;
    d.mailCostPerThousand = 450;
    d.fulfillmentCostPerOrder = 11.75f;
    d.returnPct = 11;
    d.averageOrder = 48;
    d.collectCostPerUnpaid = 2.6f;
    d.creditCardSalesPct = 55;
    d.creditCardPremiumPct = 4;
    return d;
}

// The whole image in one write, from the bytes the file holds, so that an end of the
// program part-way can never leave some values new and others old; then to the disk
// before the program goes on, or, when that fails, the file as it was. Written in
// place: a link, the owner and the rights of the file stay as they are.
void saveDefaults(RandomAccessFile& file, const DefaultValues& defaults) {
    std::vector<std::uint8_t> image = file.readAt(0, DefaultsFileSize);
    for (const StoredField& stored : storedFields) {
        const auto bytes = toLittleEndian((defaults.*stored.field).value());
        std::copy(bytes.begin(), bytes.end(),
                  image.begin() + static_cast<std::ptrdiff_t>(stored.offset));
    }
    file.writeWhole(0, image);
    file.close();
}

bool isFirstRun(const DefaultValues& d) {
    for (const StoredField& stored : storedFields) {
        if ((d.*stored.field).value() != 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace responda
