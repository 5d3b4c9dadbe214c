/*
 * Runs the program with no keys queued, then checks the title row and the prompt row it leaves.
 */
#include "support/program_harness.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

TEST(MainMenu, DrawsTitleAndChoices) {
    ProgramHarness h;
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(std::string(32, ' ') + "R E S P O N D A"));
    EXPECT_EQ(h.row(21), ProgramHarness::full("> "));
}

} // namespace
} // namespace responda::testing
