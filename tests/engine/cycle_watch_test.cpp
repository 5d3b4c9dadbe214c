#include "engine/cycle_watch.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace responda {
namespace {

// The pass at which the watch first reports a cycle, or 0 when it never does.
std::size_t firstRepeat(const std::vector<float>& iteration) {
    CycleWatch watch(iteration.front());
    for (std::size_t pass = 1; pass < iteration.size(); ++pass) {
        if (watch.repeats(iteration[pass])) {
            return pass;
        }
    }
    return 0;
}

// `start` values leading into a cycle of `length` values, run for `passes` passes.
std::vector<float> leadInAndCycle(int start, int length, int passes) {
    std::vector<float> values;
    for (int i = 0; i <= passes; ++i) {
        values.push_back(i < start ? -1.0f - static_cast<float>(i)
                                   : static_cast<float>((i - start) % length));
    }
    return values;
}

TEST(CycleWatch, AStepThatMovesNothingIsSeenAtOnce) {
    EXPECT_EQ(firstRepeat({5.0f, 5.0f}), 1u);
    EXPECT_EQ(firstRepeat({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 7.0f}), 7u);
}

TEST(CycleWatch, FindsLongerCyclesSoonAfterTheyStart) {
    struct Case {
        int start, length;
    };
    for (const Case c : {Case{0, 2}, Case{3, 5}, Case{100, 37}, Case{1, 1000}}) {
        const std::size_t found = firstRepeat(leadInAndCycle(c.start, c.length, 10000));
        const std::string what =
            "start " + std::to_string(c.start) + ", length " + std::to_string(c.length);
        // Not before the first value has come round, and within a few turns of it.
        EXPECT_GE(found, static_cast<std::size_t>(c.start + c.length)) << what;
        EXPECT_LE(found, static_cast<std::size_t>(2 * (c.start + c.length) + c.length)) << what;
    }
}

TEST(CycleWatch, NeverReportsValuesThatKeepChanging) {
    std::vector<float> growing{1.0f};
    for (int i = 0; i < 5000; ++i) {
        growing.push_back(growing.back() * 1.001f);
    }
    EXPECT_EQ(firstRepeat(growing), 0u);
    // Values apart by a single unit in the last place are different values.
    EXPECT_EQ(firstRepeat({1.0f, 1.00000012f, 1.0000002f}), 0u);
}

} // namespace
} // namespace responda
