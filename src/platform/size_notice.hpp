#pragma once

// What a window too small for the screen shows instead: what is needed, what the
// window has, and how to get the room, in lines that fit the window.

#include <string>
#include <vector>

namespace responda {

// The notice for a window of that many columns and rows, its words wrapped to lines of
// at most `width` characters (a word longer than that is cut).
std::vector<std::string> sizeNoticeLines(int columns, int rows, int width);

} // namespace responda
