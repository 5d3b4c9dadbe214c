// Arbitrary key sequences through the whole program on the scripted console: every
// byte is one key (0xF0 to 0xF7 type characters beyond ASCII). An input may start with 0xFE and a
// byte of faults (bit 0: the report file's disk is full; bits 1 to 6: up to three printer
// conditions, a pair of bits each, for the first prints; bit 7: then a plain device error), then
// with 0xFF and 88 bytes of defaults file (built-in defaults otherwise). Nothing may escape the
// program loop but the end of the script, the program never goes 64 steps without asking for a key,
// and no screen shows an unprintable character or a broken figure.

#include "console/characters.hpp"
#include "defaults/defaults_file.hpp"
#include "program/program_loop.hpp"
#include "support/broken_figure.hpp"
#include "support/not_fuzzed.hpp"
#include "support/program_harness.hpp"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace responda;
using namespace responda::testing;

constexpr int StepsPerKey = 64;
constexpr std::uint8_t DefaultsFileMark = 0xFF;
constexpr std::uint8_t FaultsMark = 0xFE;
constexpr std::uint8_t WideFirstByte = 0xF0;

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
    // Letters beyond ASCII, one and two columns wide, and characters that cannot be
    // shown in cells of their own (a combining mark, a zero-width space, a C1 control).
    static constexpr wchar_t Wide[] = {L'\u00e9', L'\u00d6', L'\u20ac', L'\u65e5',
                                       L'\u672c', L'\u0301', L'\u200b', L'\u0085'};
    if (byte < 32) {
        return Key::of(Key::Kind::Other);
    }
    if (byte >= WideFirstByte && byte < WideFirstByte + std::size(Wide)) {
        return Key::character(Wide[byte - WideFirstByte]);
    }
    const char ch = static_cast<char>(byte);
    return Key::character(Typed.find(ch) != std::string_view::npos ? ch
                                                                   : Typed[byte % Typed.size()]);
}

class NoTerminal : public Terminal {
  public:
    void show(const ScreenModel&) override {}
};

// A row's characters, 0 for the second column of a wide one.
using RowText = std::array<wchar_t, ScreenModel::Columns>;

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
                text[column] = cells[column].rightHalf() ? 0 : cells[column].ch();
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
        std::string narrow; // the figures are ASCII: another character stands in as "?"
        for (const wchar_t c : text) {
            if (c != 0 && shownColumns(c) == 0) {
                fail("an unprintable character on the screen");
            }
            if (c != 0) {
                narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
            }
        }
        if (showsBrokenFigure(narrow)) {
            fail("a broken figure on the screen");
        }
    }

    // Blank, as a new screen is: blanks need no look.
    std::array<RowText, ScreenModel::Rows> checked_ = blankRows();

    static std::array<RowText, ScreenModel::Rows> blankRows() {
        RowText blank;
        blank.fill(L' ');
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

// The letters beyond ASCII are typed in a UTF-8 locale, as a user would.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return 0;
}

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
