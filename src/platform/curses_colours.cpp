/*
 * Turns a console foreground and background into curses attributes. ColourPairs::attributes
 * answers from a table and on a miss calls lookUp, which maps both colours and finds or defines
 * their pair. Until start has found colour, only bold sets bright text apart.
 */
#include "platform/curses_colours.hpp"

#include <algorithm>
#include <type_traits>

#include <curses.h>

namespace responda {

// The header passes attributes as unsigned to do without curses.h; a chtype of another type would
// break that match.
static_assert(std::is_same_v<chtype, unsigned>);

namespace {

constexpr int Bright = 8;
// COLOR_PAIR keeps the pair number in eight bits.
constexpr int PairsInAttributes = 256;

// The console's colour bits run blue, green, red; curses' run red, green, blue.
short cursesColour(int consoleColour) {
    // Black is 0, so the bits combine: console 3, blue and green, becomes 4 | 2 = 6, cyan. The
    // bright bit is ignored here.
    short colour = COLOR_BLACK;
    if ((consoleColour & 1) != 0) {
        colour = static_cast<short>(colour | COLOR_BLUE);
    }
    if ((consoleColour & 2) != 0) {
        colour = static_cast<short>(colour | COLOR_GREEN);
    }
    if ((consoleColour & 4) != 0) {
        colour = static_cast<short>(colour | COLOR_RED);
    }
    return colour;
}

bool isBright(std::uint8_t consoleColour) {
    return (consoleColour & Bright) != 0;
}

} // namespace

TerminalColour terminalForeground(std::uint8_t consoleColour, int terminalColours) {
    const short plain = cursesColour(consoleColour);
    if (!isBright(consoleColour)) {
        return {plain, false};
    }
    if (terminalColours >= 16) {
        // Bright red, console 12, becomes 1 + 8 = 9.
        return {static_cast<short>(plain + Bright), false};
    }
    return {plain, true};
}

short terminalBackground(std::uint8_t consoleColour, int terminalColours) {
    const short plain = cursesColour(consoleColour);
    if (isBright(consoleColour) && terminalColours >= 16) {
        return static_cast<short>(plain + Bright);
    }
    return plain;
}

void ColourPairs::start() {
    if (!has_colors()) {
        return;
    }
    start_color();
    isKnown_.reset(); // looked up before colour started, they would stay colourless
    hasColour_ = true;
    colours_ = COLORS;
    pairLimit_ = std::min(COLOR_PAIRS, PairsInAttributes);
}

unsigned ColourPairs::attributes(std::uint8_t foreground, std::uint8_t background) {
    // Colours above 15 have no place in the table and would index wrongly, so they are looked up
    // each time.
    if (foreground >= ConsoleColours || background >= ConsoleColours) {
        return lookUp(foreground, background);
    }
    const std::size_t combination = foreground * ConsoleColours + background;
    if (!isKnown_[combination]) {
        known_[combination] = lookUp(foreground, background);
        isKnown_.set(combination);
    }
    return known_[combination];
}

unsigned ColourPairs::lookUp(std::uint8_t foreground, std::uint8_t background) {
    // A count of 0 makes a bright foreground come out as bold when there is no colour.
    const TerminalColour front = terminalForeground(foreground, hasColour_ ? colours_ : 0);
    const unsigned weight = front.bold ? A_BOLD : A_NORMAL;
    if (!hasColour_) {
        return weight;
    }
    const short back = terminalBackground(background, colours_);
    // A new entry starts at pair 0, the terminal's default colours, and keeps it if the pairs run
    // out or init_pair fails; the failure is not retried.
    auto [entry, added] = pairs_.try_emplace({front.colour, back}, short{0});
    if (added) {
        // The size already counts the new entry, so numbering starts at 1 and leaves pair 0 alone.
        const auto number = static_cast<int>(pairs_.size());
        if (number < pairLimit_ &&
            init_pair(static_cast<short>(number), front.colour, back) == OK) {
            entry->second = static_cast<short>(number);
        }
    }
    return weight | static_cast<unsigned>(COLOR_PAIR(entry->second));
}

} // namespace responda
