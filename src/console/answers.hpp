#pragma once

// Asking the user: every answer is one line after a prompt, ended with Enter.

#include "console/console.hpp"
#include "core/figure.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace responda {

// Typed by F1 with Enter: go back to the previous question.
inline constexpr std::string_view BACK_ANSWER = "*";
// Typed by F2 with Enter: use the last calculated value.
inline constexpr std::string_view RESTORE_ANSWER = "[]";

// Insists on a number: anything else is refused and asked again below.
Figure askNumber(Console& console, std::string_view prompt);

// As askNumber, but F1's "*" (blanks around it allowed) is no refused number: it means
// going back, and gives none.
std::optional<Figure> askNumberOrGoBack(Console& console, std::string_view prompt);

// One text answer for the caller to examine; a line holding a comma is asked again.
std::string askText(Console& console, std::string_view prompt);

// The answer's number as a figure; raises the failure of a misplaced type mark or overflow.
Figure answerValue(std::string_view answer);

// Exactly "Y" or "y" means yes; everything else means no.
bool isYes(std::string_view answer);

} // namespace responda
