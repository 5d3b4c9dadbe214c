#include "support/console_harness.hpp"

#include "console/characters.hpp"

namespace responda::testing {

ConsoleHarness::ConsoleHarness() : console(screen, terminal, keys, pauses) {}

std::string ConsoleHarness::full(std::string text) {
    const int columns = textColumns(text);
    if (columns > ScreenModel::Columns) {
        text.resize(ScreenModel::Columns); // a longer ASCII text is cut, as it always was
    } else {
        text.append(static_cast<std::size_t>(ScreenModel::Columns - columns), ' ');
    }
    return text;
}

} // namespace responda::testing
