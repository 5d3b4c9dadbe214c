#pragma once

// The cells of a pane read back from "capture-pane -e": each character with the
// colours a terminal would show it in.

#include <string>
#include <vector>

namespace responda::e2e {

struct PaneCell {
    static constexpr int DefaultColour = -1;
    static constexpr int OtherColour = -2; // a direct RGB colour

    char ch = ' ';
    int foreground = DefaultColour; // 0 to 255
    int background = DefaultColour;
    bool bold = false;

    // Colour 15, or colour 7 in bold where only eight colours exist.
    bool brightWhite() const { return foreground == 15 || (foreground == 7 && bold); }
    bool blueBackground() const { return background == 4; }
};

using PaneRow = std::vector<PaneCell>;

// Rows as captured; the SGR state runs on from row to row as on a terminal.
std::vector<PaneRow> paneCells(const std::string& capture);
std::string rowText(const PaneRow& row);

} // namespace responda::e2e
