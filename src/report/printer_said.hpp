#pragma once

// What the print queue said when it failed, as one line of the console.

#include <string>
#include <string_view>

namespace responda {

// The first line of the text, its control characters dropped, cut to 79 characters so
// it keeps a row of its own.
std::string printerSaidLine(std::string_view said);

} // namespace responda
