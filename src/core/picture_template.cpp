/*
 * Finds the first numeric field by trying each position from the left, then splits the template
 * into the text before it, the field's shape and the text after it. Anything that looks like a
 * second field stays in the text after. Both texts are views into the caller's template, which
 * must outlive them.
 */
#include "core/picture_template.hpp"

namespace responda {

namespace {
bool startsField(std::string_view rest) {
    return rest.starts_with('#') || rest.starts_with("$$") || rest.starts_with(".#");
}

// Reads the field at the start of `rest`; returns how many characters it takes.
std::size_t readField(std::string_view rest, NumericField& field) {
    std::size_t at = 0;
    if (rest.starts_with("$$")) {
        field.floatingDollar = true;
        field.integerPositions = 2;
        at = 2;
    }
    // The step past the point still runs before the loop ends, so "$$#,###.##" gives 7 integer
    // positions and 2 decimal places.
    for (; at < rest.size() && !field.hasPoint; ++at) {
        if (rest[at] == '#') {
            ++field.integerPositions;
        } else if (rest[at] == ',') {
            field.grouping = true;
            ++field.integerPositions;
        } else if (rest[at] == '.') {
            field.hasPoint = true;
        } else {
            return at;
        }
    }
    for (; at < rest.size() && rest[at] == '#'; ++at) {
        ++field.decimalPlaces;
    }
    return at;
}
} // namespace

std::optional<PictureTemplate> readPictureTemplate(std::string_view pictureTemplate) {
    for (std::size_t start = 0; start < pictureTemplate.size(); ++start) {
        // Only these characters can start a field.
        const char c = pictureTemplate[start];
        if (c != '#' && c != '$' && c != '.') {
            continue;
        }
        const auto rest = pictureTemplate.substr(start);
        // A single "$" fails here and stays literal, so "$#" has "$" before the field.
        if (startsField(rest)) {
            PictureTemplate picture;
            picture.before = pictureTemplate.substr(0, start);
            picture.after = rest.substr(readField(rest, picture.field));
            return picture;
        }
    }
    return std::nullopt;
}

} // namespace responda
