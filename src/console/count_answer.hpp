#pragma once

// The answer to a question about a response, a number of orders or a cost of space,
// none of which can be negative.

#include "console/console.hpp"

#include <string>

namespace responda {

using DrawQuestion = void (*)(Console&);

// Draws the question and reads the answer after "> "; a negative number draws the
// question and "> " again below it. Every other answer (F1, F2, Enter alone, 0)
// comes back for the caller to act on.
std::string askUnlessNegative(Console& console, DrawQuestion drawQuestion);

} // namespace responda
