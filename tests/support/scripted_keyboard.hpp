#pragma once

// Keys for a test, queued in advance. When the script runs out the keyboard throws
// ScriptEnded, which ends the run under test wherever it waits.

#include "console/keyboard.hpp"

#include <cstdint>
#include <deque>
#include <exception>
#include <initializer_list>
#include <span>
#include <string_view>

namespace responda::testing {

struct ScriptEnded {};

class ScriptedKeyboard : public Keyboard {
  public:
    ScriptedKeyboard& line(std::string_view text); // the characters, then Enter
    // The characters alone, in the locale's encoding.
    ScriptedKeyboard& type(std::string_view text);
    ScriptedKeyboard& press(Key::Kind kind);
    ScriptedKeyboard& key(Key key);
    // The read in this place of the script throws the failure instead of giving a key.
    ScriptedKeyboard& fail(std::exception_ptr failure);

    Key readKey() override;

    std::size_t pending() const { return keys_.size(); }
    // Deepest and shallowest stack address seen at a key read.
    std::uintptr_t lowestFrame() const { return lowest_; }
    std::uintptr_t highestFrame() const { return highest_; }

  private:
    struct Entry {
        Key key;
        std::exception_ptr failure;
    };
    std::deque<Entry> keys_;
    std::uintptr_t lowest_ = UINTPTR_MAX;
    std::uintptr_t highest_ = 0;
};

// Answers queued in order: "F1" and "F2" stand for those keys; anything else is typed
// and ended with Enter.
void queueAnswers(ScriptedKeyboard& keys, std::span<const std::string_view> answers);
inline void queueAnswers(ScriptedKeyboard& keys, std::initializer_list<std::string_view> answers) {
    queueAnswers(keys, std::span(answers.begin(), answers.size()));
}

} // namespace responda::testing
