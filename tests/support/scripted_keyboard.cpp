/*
 * Holds a queue of keys and failures that readKey takes from the front, one entry per read. The
 * queuing methods return the keyboard itself, so calls can be chained. Reads also note the stack
 * addresses they ran at.
 */
#include "support/scripted_keyboard.hpp"

#include "console/characters.hpp"
#include "console/program_break.hpp"

#include <utility>

namespace responda::testing {

ScriptedKeyboard& ScriptedKeyboard::line(std::string_view text) {
    type(text);
    return press(Key::Kind::Enter);
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view text) {
    while (!text.empty()) {
        // Steps by whole characters, since one may take several bytes in the locale's encoding.
        const TextCharacter next = firstCharacter(text);
        keys_.push_back({Key::character(next.code), nullptr});
        text.remove_prefix(next.length);
    }
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::press(Key::Kind kind) {
    return key(Key::of(kind));
}

ScriptedKeyboard& ScriptedKeyboard::key(Key k) {
    keys_.push_back({k, nullptr});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::fail(std::exception_ptr failure) {
    keys_.push_back({Key{}, std::move(failure)});
    return *this;
}

Key ScriptedKeyboard::readKey() {
    // Noted before the queue is looked at, so the read that ends the script counts too.
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    lowest_ = frame < lowest_ ? frame : lowest_;
    highest_ = frame > highest_ ? frame : highest_;
    if (keys_.empty()) {
        throw ScriptEnded{};
    }
    const Entry next = keys_.front();
    // Removed before a failure is thrown, so the next read goes on with the entry after it.
    keys_.pop_front();
    if (next.failure) {
        std::rethrow_exception(next.failure);
    }
    return next.key;
}

void queueAnswers(ScriptedKeyboard& keys, std::span<const std::string_view> answers) {
    for (std::string_view answer : answers) {
        if (answer == "F1") {
            keys.press(Key::Kind::F1);
        } else if (answer == "F2") {
            keys.press(Key::Kind::F2);
        } else {
            keys.line(answer);
        }
    }
}

} // namespace responda::testing
