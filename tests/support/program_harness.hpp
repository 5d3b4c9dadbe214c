#pragma once

// The whole program on a scripted console: queue keys, run, read the 25 rows back.

#include "model/session.hpp"
#include "model/step.hpp"
#include "support/fake_printer.hpp"
#include "support/memory_files.hpp"
#include "support/scripted_keyboard.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace responda::testing {

class CountingTerminal : public Terminal {
  public:
    void show(const ScreenModel&) override { ++shows; }
    int shows = 0;
};

class RecordingPause : public Pause {
  public:
    void pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
    std::vector<std::chrono::milliseconds> pauses;
};

// Built-in defaults exactly as the questionnaire stores them.
std::vector<std::uint8_t> builtInDefaultsFile();

class ProgramHarness {
  public:
    ProgramHarness();
    // The session prints on this device instead of the fake printer.
    explicit ProgramHarness(PrinterDevice& printerDevice);
    // Runs from `first` until the program ends or the script runs out.
    // Returns true when the program ended by itself.
    bool run(Step first = Step::StartProgram);

    std::vector<std::string> rows() const { return screen.rowTexts(); }
    std::string row(int number) const { return screen.rowText(number); }
    // Pads a text to a full 80-character row, for comparing whole rows.
    static std::string full(std::string text);

    ScreenModel screen;
    CountingTerminal terminal;
    ScriptedKeyboard keys;
    RecordingPause pauses;
    MemoryFileSystem files;
    FakePrinter printer;
    Console console;
    Session session;
    int exitStatus = -1;
};

} // namespace responda::testing
