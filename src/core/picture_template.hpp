#pragma once

// Reading a picture template: the literal text around its one numeric field, and the
// field's shape.

#include <optional>
#include <string_view>

namespace responda {

struct NumericField {
    int integerPositions = 0; // "#", "," and both characters of "$$" each count one
    bool hasPoint = false;
    int decimalPlaces = 0;
    bool grouping = false;       // a "," in the integer part
    bool floatingDollar = false; // the field begins with "$$"
};

struct PictureTemplate {
    std::string_view before;
    NumericField field;
    std::string_view after;
};

// The first field of the template and the text around it; nullopt when there is none.
std::optional<PictureTemplate> readPictureTemplate(std::string_view pictureTemplate);

} // namespace responda
