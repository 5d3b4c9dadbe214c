#pragma once

// What became of a breakeven, in the one word both companions print for it in their
// machine-readable output.

#include "engine/breakeven_case.hpp"

#include <string_view>

namespace responda {

// "reached", "never", "impossible", "no hope" or "error".
std::string_view breakevenStateName(BreakevenCase state);

} // namespace responda
