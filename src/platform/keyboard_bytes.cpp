#include "platform/keyboard_bytes.hpp"

namespace responda {

std::optional<wchar_t> KeyboardBytes::take(unsigned char byte) {
    const char text = static_cast<char>(byte);
    wchar_t character = 0;
    const std::size_t taken = std::mbrtowc(&character, &text, 1, &state_);
    if (taken == static_cast<std::size_t>(-2)) {
        begun_ = true;
        return std::nullopt;
    }
    const bool broke = begun_ && taken == static_cast<std::size_t>(-1);
    interrupt();
    if (broke) {
        // The byte that broke the character begun may be one of its own, a digit say.
        return take(byte);
    }
    if (taken == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    return character;
}

void KeyboardBytes::interrupt() {
    state_ = std::mbstate_t{};
    begun_ = false;
}

} // namespace responda
