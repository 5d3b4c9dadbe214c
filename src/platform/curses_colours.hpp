#pragma once

// Console colours (0 to 15: black, blue, green, cyan, red, magenta, brown, light grey,
// then their bright forms) as a curses terminal shows them.

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <utility>

namespace responda {

struct TerminalColour {
    short colour;
    bool bold;
};

// A bright foreground is the terminal's colour 8 to 15 when it has 16 colours or
// more, otherwise the plain colour in bold.
TerminalColour terminalForeground(std::uint8_t consoleColour, int terminalColours);
// A bright background becomes its plain form on a terminal of 8 colours.
short terminalBackground(std::uint8_t consoleColour, int terminalColours);

// The curses attributes (a chtype) that show a foreground on a background. Colour
// pairs are defined as they are first needed.
class ColourPairs {
  public:
    // Once curses runs.
    void start();
    unsigned attributes(std::uint8_t foreground, std::uint8_t background);

  private:
    static constexpr int ConsoleColours = 16;
    unsigned lookUp(std::uint8_t foreground, std::uint8_t background);

    bool hasColour_ = false;
    int colours_ = 0;
    int pairLimit_ = 0;
    std::map<std::pair<short, short>, short> pairs_;
    // Every cell of every draw asks; each of the console's combinations is looked up once.
    std::array<unsigned, ConsoleColours * ConsoleColours> known_{};
    std::bitset<ConsoleColours * ConsoleColours> isKnown_;
};

} // namespace responda
