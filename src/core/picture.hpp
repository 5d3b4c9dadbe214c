#pragma once

// Turning a figure into text: through a picture template such as " $$#,###.##"
// (formatPicture), or in the plain form: sign or blank, up to seven significant
// digits, one trailing blank (formatPlain).

#include <string>
#include <string_view>

namespace responda {

// True when the template holds a numeric field ("#", "$$", or "." followed by "#").
bool hasNumericField(std::string_view pictureTemplate);

// The literal text before the field, the value rendered into the field, and the
// literal text after it. A template without a field returns the template unchanged
// (the caller raises the failure after printing it).
std::string formatPicture(std::string_view pictureTemplate, float value);

// formatPicture appended to `text`, reading the template once: a screen reuses one
// buffer for all its figures. False (after appending the template unchanged) when
// the template has no field.
bool appendPicture(std::string& text, std::string_view pictureTemplate, float value);

std::string formatPlain(float value);

} // namespace responda
