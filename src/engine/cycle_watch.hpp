#pragma once

// Watches an iteration in which each value depends only on the value before it, and
// tells when a value comes round a second time: from then on the iteration repeats
// itself for ever. A step that leaves the value where it was is seen at once; a
// longer cycle by Brent's method, which keeps one earlier value and finds any cycle
// within about twice its start and length, in constant memory.

#include <bit>
#include <cstdint>

namespace responda {

class CycleWatch {
  public:
    explicit CycleWatch(float start) : saved_(bitsOf(start)), last_(saved_) {}

    // Takes the next value of the iteration; true once the iteration is in a cycle.
    bool repeats(float next) {
        const std::uint32_t bits = bitsOf(next);
        if (bits == saved_ || bits == last_) {
            return true;
        }
        last_ = bits;
        if (sinceSaved_ == span_) {
            saved_ = bits;
            span_ *= 2;
            sinceSaved_ = 0;
        }
        ++sinceSaved_;
        return false;
    }

  private:
    // The exact value, so that no two different figures are taken for one.
    static std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

    std::uint32_t saved_;
    std::uint32_t last_;
    std::uint64_t span_ = 1;
    std::uint64_t sinceSaved_ = 1;
};

} // namespace responda
