#pragma once

// Driving an entry from the main menu: its answers, and the rows it leaves.

#include "support/program_harness.hpp"
#include "support/screen_rows.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace responda::testing {

// Answers queued in order: "F1" stands for the key, which types "*" and Enter; anything
// else is typed and ended with Enter.
inline void queueAnswers(ScriptedKeyboard& keys, std::initializer_list<std::string_view> answers) {
    for (std::string_view answer : answers) {
        if (answer == "F1") {
            keys.press(Key::Kind::F1);
        } else {
            keys.line(answer);
        }
    }
}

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
