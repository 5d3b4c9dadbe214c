#pragma once

// Ctrl+C is caught as a signal; the handler only raises a flag, and whatever the
// program is waiting on (a key, a pause) checks it and ends the program.

namespace responda {

void installBreakHandler();
bool breakRequested();
void throwIfBreakRequested();

} // namespace responda
