#pragma once

// Where a companion's longest outputs go, a piece at a time, so that none is held whole.

#include <functional>
#include <string>
#include <string_view>

namespace responda {

// Takes the output a piece at a time, in order.
using TextSink = std::function<void(std::string_view)>;

// Gathers the pieces in `text`, for a caller that wants the output whole.
inline TextSink appendingTo(std::string& text) {
    return [&text](std::string_view part) { text += part; };
}

} // namespace responda
