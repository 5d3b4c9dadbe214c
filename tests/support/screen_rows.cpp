/*
 * Compares screen rows, numbered from 1, with padded expected texts; a mismatch is reported and
 * the remaining rows are still checked.
 */
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

namespace responda::testing {

void expectRows(const ConsoleHarness& h, int firstRow, const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        EXPECT_EQ(h.row(row), ConsoleHarness::full(expected[i])) << "row " << row;
    }
}

void expectRows(const ConsoleHarness& h, const std::vector<std::string>& expected) {
    expectRows(h, 1, expected);
}

void expectScreen(const ConsoleHarness& h, const std::vector<std::string>& expected) {
    // Leaves this function on failure; otherwise the resize below would silently drop the rows
    // beyond the screen.
    ASSERT_LE(expected.size(), static_cast<std::size_t>(ScreenModel::Rows));
    std::vector<std::string> all = expected;
    all.resize(ScreenModel::Rows);
    expectRows(h, 1, all);
}

} // namespace responda::testing
