#pragma once

// The console on a scripted keyboard, with nothing above it: queue keys, drive the
// console, read the 25 rows back.

#include "console/console.hpp"
#include "support/scripted_keyboard.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace responda::testing {

class CountingTerminal : public Terminal {
  public:
    void show(const ScreenModel& screen) override {
        ++shows;
        if (keepLastShown) {
            lastShown = screen;
        }
    }
    int shows = 0;
    // What the terminal showed last, kept only when asked for.
    bool keepLastShown = false;
    ScreenModel lastShown;
};

class RecordingPause : public Pause {
  public:
    void pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
    std::vector<std::chrono::milliseconds> pauses;
};

class ConsoleHarness {
  public:
    ConsoleHarness();

    std::vector<std::string> rows() const { return screen.rowTexts(); }
    std::string row(int number) const { return screen.rowText(number); }
    // Pads a text to a full row of 80 columns, for comparing whole rows.
    static std::string full(std::string text);

    ScreenModel screen;
    CountingTerminal terminal;
    ScriptedKeyboard keys;
    RecordingPause pauses;
    Console console;
};

} // namespace responda::testing
