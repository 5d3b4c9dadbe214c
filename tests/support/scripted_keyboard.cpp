#include "support/scripted_keyboard.hpp"

#include "platform/program_break.hpp"

namespace responda::testing {

ScriptedKeyboard& ScriptedKeyboard::line(std::string_view text) {
    type(text);
    return press(Key::Kind::Enter);
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view text) {
    for (char ch : text) {
        keys_.push_back(Key::character(ch));
    }
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::press(Key::Kind kind) {
    return key(Key::of(kind));
}

ScriptedKeyboard& ScriptedKeyboard::key(Key k) {
    keys_.push_back(k);
    return *this;
}

Key ScriptedKeyboard::readKey() {
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    lowest_ = frame < lowest_ ? frame : lowest_;
    highest_ = frame > highest_ ? frame : highest_;
    if (keys_.empty()) {
        throw ScriptEnded{};
    }
    const Key next = keys_.front();
    keys_.pop_front();
    return next;
}

} // namespace responda::testing
