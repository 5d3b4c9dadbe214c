#pragma once

// The whole program on a scripted console: queue keys, run, read the 25 rows back.

#include "model/step.hpp"
#include "session/session.hpp"
#include "support/console_harness.hpp"
#include "support/fake_printer.hpp"
#include "support/memory_files.hpp"

#include <string>
#include <vector>

namespace responda::testing {

// Built-in defaults exactly as the questionnaire stores them.
std::vector<std::uint8_t> builtInDefaultsFile();

class ProgramHarness : public ConsoleHarness {
  public:
    ProgramHarness();
    // The session prints on this device instead of the fake printer.
    explicit ProgramHarness(PrinterDevice& printerDevice);
    // Runs from `first` until the program ends or the script runs out.
    // Returns true when the program ended by itself.
    bool run(Step first = Step::StartProgram);

    MemoryFileSystem files;
    FakePrinter printer;
    Session session;
    int exitStatus = -1;
};

} // namespace responda::testing
