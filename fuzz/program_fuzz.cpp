// Arbitrary key sequences through the whole program on the scripted console: every
// byte is one key. An input may start with 0xFE and a byte of faults (bit 0: the
// report file's disk is full; bits 1 to 6: up to three printer conditions, a pair of
// bits each, for the first prints; bit 7: then a plain device error), then with 0xFF
// and 88 bytes of defaults file (built-in defaults otherwise). Nothing may escape the program
// loop but the end of the script, the program never goes 64 steps without asking for
// a key, and no screen shows an unprintable character or a broken figure.

#include "defaults/defaults_file.hpp"
#include "program/program_loop.hpp"
#include "support/broken_figure.hpp"
#include "support/not_fuzzed.hpp"
#include "support/program_harness.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace responda;
using namespace responda::testing;

constexpr int StepsPerKey = 64;
constexpr std::uint8_t DefaultsFileMark = 0xFF;
constexpr std::uint8_t FaultsMark = 0xFE;

[[noreturn]] void fail(const char* reason) {
    std::fprintf(stderr, "program fuzz: %s\n", reason);
    std::abort();
}

// Control bytes stand for the keys the program treats specially; the rest type
// characters. Letters are limited to the ones answers use and never include "n", so
// that a figure shown as "nan" or "inf" cannot have been typed.
RESPONDA_NOT_FUZZED Key keyFor(std::uint8_t byte) {
    switch (byte) {
    case '\n':
    case '\r':
        return Key::of(Key::Kind::Enter);
    case 1:
        return Key::of(Key::Kind::F1);
    case 2:
        return Key::of(Key::Kind::F2);
    case 8:
    case 127:
        return Key::of(Key::Kind::Backspace);
    case 3:
        return Key::of(Key::Kind::Delete);
    case 4:
        return Key::of(Key::Kind::Left);
    case 5:
        return Key::of(Key::Kind::Right);
    case 6:
        return Key::of(Key::Kind::Home);
    case 7:
        return Key::of(Key::Kind::End);
    default:
        break;
    }
    static constexpr std::string_view Typed = "0123456789.-+ eEdD&hHoO%#!$,\"*[]YyAaBbXx";
    if (byte < 32) {
        return Key::of(Key::Kind::Other);
    }
    const char ch = static_cast<char>(byte);
    return Key::character(Typed.find(ch) != std::string_view::npos ? ch
                                                                   : Typed[byte % Typed.size()]);
}

class NoTerminal : public Terminal {
  public:
    void show(const ScreenModel&) override {}
};

using RowText = std::array<char, ScreenModel::Columns>;

// The rows as last checked: a row that has not changed since needs no new look. Most
// keys leave most rows as they were.
class ScreenCheck {
  public:
    RESPONDA_NOT_FUZZED void check(const ScreenModel& screen) {
        for (int row = 1; row <= ScreenModel::Rows; ++row) {
            // A row's cells lie side by side: one call to the program per row, not per cell.
            const Cell* cells = &screen.cell(row, 1);
            RowText text;
            for (std::size_t column = 0; column < text.size(); ++column) {
                text[column] = cells[column].ch;
            }
            RowText& checked = checked_[static_cast<std::size_t>(row - 1)];
            if (text != checked) {
                checkRow(text);
                checked = text;
            }
        }
    }

  private:
    RESPONDA_NOT_FUZZED static void checkRow(const RowText& text) {
        for (const char c : text) {
            if (c < 32 || c > 126) {
                fail("an unprintable character on the screen");
            }
        }
        if (showsBrokenFigure(std::string_view(text.data(), text.size()))) {
            fail("a broken figure on the screen");
        }
    }

    // Blank, as a new screen is: blanks need no look.
    std::array<RowText, ScreenModel::Rows> checked_ = blankRows();

    static std::array<RowText, ScreenModel::Rows> blankRows() {
        RowText blank;
        blank.fill(' ');
        std::array<RowText, ScreenModel::Rows> rows;
        rows.fill(blank);
        return rows;
    }
};

// Counts the steps since the last key read, and checks the screen whenever it may
// have changed by more than the echo of a typed character.
class WatchedKeyboard : public Keyboard {
  public:
    WatchedKeyboard(ScriptedKeyboard& keys, const ScreenModel& screen)
        : keys_(keys), screen_(screen) {}
    RESPONDA_NOT_FUZZED Key readKey() override {
        stepsSinceKey = 0;
        if (!lastTyped_) {
            screenCheck.check(screen_);
        }
        const Key key = keys_.readKey();
        lastTyped_ = key.kind == Key::Kind::Character;
        return key;
    }
    int stepsSinceKey = 0;
    ScreenCheck screenCheck;

  private:
    ScriptedKeyboard& keys_;
    const ScreenModel& screen_;
    bool lastTyped_ = false;
};

class NoPause : public Pause {
  public:
    void pause(std::chrono::milliseconds) override {}
};

// The faults the input asks for; returns the bytes it took.
std::size_t prepareFaults(const std::uint8_t* data, std::size_t size, MemoryFileSystem& files,
                          FakePrinter& printer) {
    if (size < 2 || data[0] != FaultsMark) {
        return 0;
    }
    const unsigned faults = data[1];
    if ((faults & 1) != 0) {
        files.appendFailures["RS-REPT.TXT"] = "No space left on device";
    }
    const PrinterCondition conditions[] = {PrinterCondition::NotResponding,
                                           PrinterCondition::DeviceFault,
                                           PrinterCondition::OutOfPaper};
    const std::size_t printedFirst = faults * 3; // how far into the report paper runs out
    for (unsigned shift = 1; shift <= 5; shift += 2) {
        const unsigned condition = (faults >> shift) & 3;
        if (condition == 0) {
            break;
        }
        printer.failWith(conditions[condition - 1], printedFirst);
    }
    if ((faults & 0x80) != 0) {
        printer.failWith("Input/output error");
    }
    return 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileSystem files;
    FakePrinter printer;
    std::size_t first = prepareFaults(data, size, files, printer);
    if (size > first && data[first] == DefaultsFileMark) {
        const std::size_t length = std::min(size - first - 1, DefaultsFileSize);
        files.contents[DefaultsFileName].assign(data + first + 1, data + first + 1 + length);
        first += 1 + length;
    } else {
        files.contents[DefaultsFileName] = builtInDefaultsFile();
    }
    ScriptedKeyboard keys;
    for (std::size_t i = first; i < size; ++i) {
        keys.key(keyFor(data[i]));
    }

    ScreenModel screen;
    NoTerminal terminal;
    WatchedKeyboard keyboard(keys, screen);
    NoPause pause;
    Console console(screen, terminal, keyboard, pause);
    Session session{console, files, printer, {}, {}};
    try {
        runProgram(session, Step::StartProgram, [&keyboard](Step, const Session&) {
            if (++keyboard.stepsSinceKey > StepsPerKey) {
                fail("steps go round without asking for a key");
            }
        });
    } catch (const ScriptEnded&) {
    }
    keyboard.screenCheck.check(screen);
    return 0;
}
