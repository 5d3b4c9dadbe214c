#pragma once

// A fuzz target's check: a property that does not hold stops the run as a crash, which
// the fuzzer keeps with its input.

#include <cstdlib>

namespace responda {

inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace responda
