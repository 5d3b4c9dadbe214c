#pragma once

// What a window too small for the screen shows instead: what is needed, what the
// window has, and how to get the room, in lines that fit the window.

#include <string>
#include <vector>

namespace responda {

// Where the notice lies in the window: the rows left empty above it, the columns left
// empty before each line, and its lines.
struct SizeNotice {
    int top = 0;
    int indent = 0;
    std::vector<std::string> text; // line by line
};

// The notice for a window of that many columns and rows, its words wrapped to the
// window's width. Where the whole of it does not fit, the margins and the empty lines
// go first, then the least needed sentences; the needed size and the window's own come
// first and stay, in shorter words if need be, cut only where nothing else would fit.
SizeNotice sizeNotice(int columns, int rows);

} // namespace responda
