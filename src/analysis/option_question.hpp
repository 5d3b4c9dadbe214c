#pragma once

// A question of the options menu: under the menu after an empty line, answered with a
// number on the row below it.

#include "console/console.hpp"

#include <string_view>

namespace responda {

Figure askOptionQuestion(Console& console, std::string_view question);

} // namespace responda
