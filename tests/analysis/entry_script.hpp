#pragma once

// Reading back the rows an entry from the main menu leaves.

#include "support/program_harness.hpp"
#include "support/screen_rows.hpp"

#include <string>
#include <string_view>

namespace responda::testing {

// Whether two rows, one under the other, show these texts.
inline bool showsRowPair(const ProgramHarness& h, const std::string& upper,
                         const std::string& lower) {
    for (int row = 1; row < ScreenModel::Rows; ++row) {
        if (h.row(row) == ProgramHarness::full(upper) &&
            h.row(row + 1) == ProgramHarness::full(lower)) {
            return true;
        }
    }
    return false;
}

} // namespace responda::testing
