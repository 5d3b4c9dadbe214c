#pragma once

// Whether two sessions hold the same working figures, bit for bit: the entry and the
// results alike.

#include "session/session.hpp"

#include <cstring>

namespace responda::testing {

inline bool sameBits(const OfferEntry& a, const OfferEntry& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool sameBits(const AnalysisResults& a, const AnalysisResults& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool sameWorkingFigures(const Session& a, const Session& b) {
    return sameBits(a.entry, b.entry) && sameBits(a.results, b.results);
}

} // namespace responda::testing
