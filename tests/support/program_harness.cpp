/*
 * Builds a session on in-memory files holding a generated defaults file, then runs the program on
 * it until it returns or the scripted keys run out.
 */
#include "support/program_harness.hpp"

#include "defaults/defaults_file.hpp"
#include "program/program_loop.hpp"

#include <bit>

namespace responda::testing {

std::vector<std::uint8_t> builtInDefaultsFile() {
    std::vector<std::uint8_t> bytes(88, 0);
    const std::pair<std::size_t, float> values[] = {
        {0, 23.0f},   {7, 24.0f},  {15, 11.75f}, {24, 11.0f}, {32, 5.0f}, {41, 2.5f},
        {50, 450.0f}, {60, 48.0f}, {70, 2.6f},   {76, 55.0f}, {84, 4.0f}};
    for (const auto& [offset, value] : values) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i) {
            // Lowest byte first on any host: 23.0f is 0x41B80000, stored as 00 00 B8 41.
            bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }
    return bytes;
}

// The printer is not constructed yet here; only its reference is passed on.
ProgramHarness::ProgramHarness() : ProgramHarness(printer) {}

ProgramHarness::ProgramHarness(PrinterDevice& printerDevice)
    : session{console, files, printerDevice, {}, {}} {
    files.contents[DefaultsFileName] = builtInDefaultsFile();
}

bool ProgramHarness::run(Step first) {
    try {
        exitStatus = runProgram(session, first);
        return true;
    } catch (const ScriptEnded&) {
        // exitStatus keeps its previous value, -1 on a first run.
        return false;
    }
}

} // namespace responda::testing
