// Arbitrary templates and figures: the first four bytes are the figure's bits, the
// rest the template. A rendering keeps the literal text around its field and shows
// the figure as rounded; a template without a field prints its text and then fails.

#include "console/console.hpp"
#include "core/figure.hpp"
#include "core/picture.hpp"
#include "core/picture_template.hpp"
#include "fuzz_require.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace responda;

class NoTerminal : public Terminal {
  public:
    void show(const ScreenModel&) override {}
};

class NoKeyboard : public Keyboard {
  public:
    Key readKey() override { return Key::of(Key::Kind::Enter); }
};

class NoPause : public Pause {
  public:
    void pause(std::chrono::milliseconds) override {}
};

// The figure a rendered field reads back as ("%", blanks, "$" and commas left out).
// A field too narrow for even the units digit ("-" alone) reads as 0.
double readBack(std::string_view field) {
    std::string number;
    for (char c : field) {
        if (c != '%' && c != ' ' && c != '$' && c != ',') {
            number.push_back(c);
        }
    }
    if (number.find_first_of("0123456789") == std::string::npos) {
        return 0.0;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    require(!number.empty() && *end == '\0');
    return value;
}

std::size_t significantDigits(std::string_view field) {
    std::size_t count = 0;
    for (char c : field.substr(0, field.find('E'))) {
        count += (c >= '0' && c <= '9') ? 1 : 0;
    }
    return count;
}

void checkRendering(std::string_view pictureTemplate, float value) {
    const auto parts = readPictureTemplate(pictureTemplate);
    require(parts.has_value());
    std::string text;
    try {
        text = formatPicture(pictureTemplate, value);
    } catch (const CalculationFailure&) {
        require(!std::isfinite(value));
        return;
    }
    require(std::isfinite(value));
    require(text.size() >= parts->before.size() + parts->after.size());
    require(text.compare(0, parts->before.size(), parts->before) == 0);
    require(text.compare(text.size() - parts->after.size(), parts->after.size(), parts->after) ==
            0);
    const std::string_view field = std::string_view(text).substr(
        parts->before.size(), text.size() - parts->before.size() - parts->after.size());
    const NumericField& shape = parts->field;
    const std::size_t pointPart = shape.hasPoint ? 1 + shape.decimalPlaces : 0;
    require(field.size() >= static_cast<std::size_t>(shape.integerPositions) + pointPart);
    require(field.find_first_not_of(" -$,.%E+0123456789") == std::string_view::npos);

    const double shown = readBack(field);
    const double exact = value;
    if (field.find('E') == std::string_view::npos) {
        // Rounded at the last decimal place shown (16 significant digits aside).
        const double step = std::pow(10.0, -shape.decimalPlaces);
        require(std::fabs(shown - exact) <= step / 2 + std::fabs(exact) * 1e-14);
    } else {
        // Rounded to the mantissa's digits, of which only 16 are the figure's own.
        const double digits = static_cast<double>(significantDigits(field));
        const double relative = std::max(std::pow(10.0, 1 - digits), 1e-15);
        require(std::fabs(shown - exact) <= std::fabs(exact) * relative);
    }
}

// Through the console, as every screen prints a figure.
void checkPrinted(std::string_view pictureTemplate, float value) {
    ScreenModel screen;
    NoTerminal terminal;
    NoKeyboard keyboard;
    NoPause pause;
    Console console(screen, terminal, keyboard, pause);
    try {
        console.printPicture(pictureTemplate, Figure(value));
    } catch (const CalculationFailure&) {
        require(!hasNumericField(pictureTemplate) || !std::isfinite(value));
        return;
    }
    require(hasNumericField(pictureTemplate));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return -1;
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, 4);
    const float value = std::bit_cast<float>(bits);
    const std::string_view pictureTemplate(reinterpret_cast<const char*>(data) + 4, size - 4);

    if (hasNumericField(pictureTemplate)) {
        checkRendering(pictureTemplate, value);
    } else {
        require(formatPicture(pictureTemplate, value) == pictureTemplate);
    }
    checkPrinted(pictureTemplate, value);
    if (std::isfinite(value)) {
        const std::string plain = formatPlain(value);
        require(plain.size() >= 3 && plain.back() == ' ');
    }
    return 0;
}
