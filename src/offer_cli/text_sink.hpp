#pragma once

// Where a companion's longest outputs go, a piece at a time, so that none is held whole.

#include <functional>
#include <string_view>

namespace responda {

// Takes the output a piece at a time, in order.
using TextSink = std::function<void(std::string_view)>;

} // namespace responda
