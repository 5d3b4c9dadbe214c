#include "offer_cli/fitted_picture.hpp"

#include "core/picture.hpp"

namespace responda {

namespace {

// The longest a picture need be: the digits of the largest float, with separators.
constexpr std::size_t MostPictureDigits = 56;

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace

std::string fittedPicture(std::string_view picture, float value) {
    std::string wide(picture);
    std::string shown = formatPicture(wide, value);
    const bool grouped = wide.find(',') != std::string::npos;
    while (shown.find('%') != std::string::npos && wide.size() < MostPictureDigits) {
        wide.insert(wide.find('#'), grouped ? "###," : "###");
        shown = formatPicture(wide, value);
    }
    return withoutBlanks(shown);
}

} // namespace responda
