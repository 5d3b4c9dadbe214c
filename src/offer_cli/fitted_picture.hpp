#pragma once

// A figure through one of the screens' pictures, for the companions' text: never the
// pictures' overflow mark.

#include <string>
#include <string_view>

namespace responda {

// The value through the picture without blanks, the picture widened a group of digits
// at a time where the value does not fit: never the pictures' overflow mark.
std::string fittedPicture(std::string_view picture, float value);

} // namespace responda
