#pragma once

namespace responda {

// Ctrl+C: the program ends at once, wherever it is.
struct ProgramBreak {};

} // namespace responda
