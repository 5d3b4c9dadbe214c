/*
 * Binds the console to members declared before it, and pads or cuts texts to row width.
 */
#include "support/console_harness.hpp"

namespace responda::testing {

ConsoleHarness::ConsoleHarness() : console(screen, terminal, keys, pauses) {}

std::string ConsoleHarness::full(std::string text) {
    text.resize(ScreenModel::Columns, ' ');
    return text;
}

} // namespace responda::testing
