#pragma once

// The values an option lists (an axis of a grid, or one figure): comma-separated
// items, each a plain decimal or a range FROM:TO:STEP. A range is worked out in exact
// decimal steps, so 0.05:5:0.05 yields 0.15 as typed, not three float additions.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace responda {

// A problem with a command line: one line that names it.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ListedValue {
    std::string text; // the decimal as it would be typed, without needless zeros: "0.1", "20"
    float value;      // the figure typing that text gives
};

// More values than this in one list is taken for a mistake.
inline constexpr std::size_t MostValuesInAList = 1000;

// The values of `list`; `option` names it in an error ("--price"). Throws UsageError.
std::vector<ListedValue> parseValueList(std::string_view list, std::string_view option);

// One plain decimal, as an option taking a single figure reads it.
ListedValue parseSingleValue(std::string_view text, std::string_view option);

} // namespace responda
