/*
 * A single table drives the helpers and the tests that loop over it, tying each position to a
 * member and a value. putFloat and bitsAt mirror each other, so a change to the byte order or the
 * 1-based shift must be made in both.
 */
#pragma once

// The defaults file as a byte image: where each field lies (1-based byte positions),
// what the built-in averages are, and reading or writing one little-endian float.

#include "model/default_values.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace responda::testing {

struct StoredSlot {
    std::size_t position; // 1-based
    Figure DefaultValues::*field;
    float builtIn;
};

// Positions ascend and never overlap; the narrowest gap is bytes 75 and 76.
inline constexpr std::array<StoredSlot, 11> defaultsLayout{{
    {1, &DefaultValues::profitMarginPct, 23.0f},
    {8, &DefaultValues::fulfillmentPctOfPrice, 24.0f},
    {16, &DefaultValues::fulfillmentCostPerOrder, 11.75f},
    {25, &DefaultValues::returnPct, 11.0f},
    {33, &DefaultValues::returnCostPerOrder, 5.0f},
    {42, &DefaultValues::unpaidPct, 2.5f},
    {51, &DefaultValues::mailCostPerThousand, 450.0f},
    {61, &DefaultValues::averageOrder, 48.0f},
    {71, &DefaultValues::collectCostPerUnpaid, 2.6f},
    {77, &DefaultValues::creditCardSalesPct, 55.0f},
    {85, &DefaultValues::creditCardPremiumPct, 4.0f},
}};

// Position must be at least 1. The vector grows when too short, to 88 bytes for position 85, and
// never shrinks.
inline void putFloat(std::vector<std::uint8_t>& bytes, std::size_t position, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    if (bytes.size() < position + 3) {
        bytes.resize(position + 3, 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[position - 1 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// Throws std::out_of_range if any of the four bytes is missing.
inline std::uint32_t bitsAt(const std::vector<std::uint8_t>& bytes, std::size_t position) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Widened before shifting, so the top byte cannot run into an int's sign bit.
        bits |= std::uint32_t{bytes.at(position - 1 + i)} << (8 * i);
    }
    return bits;
}

inline float floatAt(const std::vector<std::uint8_t>& bytes, std::size_t position) {
    return std::bit_cast<float>(bitsAt(bytes, position));
}

inline DefaultValues builtInDefaults() {
    DefaultValues d{};
    for (const StoredSlot& slot : defaultsLayout) {
        d.*slot.field = slot.builtIn;
    }
    return d;
}

} // namespace responda::testing
