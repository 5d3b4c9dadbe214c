#include "platform/curses_console.hpp"

#include "console/screen_text.hpp"
#include "platform/break_signal.hpp"
#include "platform/curses_keys.hpp"
#include "platform/size_notice.hpp"
#include "platform/terminal_check.hpp"
#include "platform/terminal_restore.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>

namespace responda {

namespace {

constexpr std::uint8_t PageForeground = 15; // bright white
constexpr std::uint8_t PageBackground = 1;  // blue
// Long enough for an escape sequence to arrive whole, short enough not to be felt.
constexpr int EscapeDelayMs = 25;
constexpr int Escape = 27;

struct ColumnSpan {
    int first;
    int last;
};

// The columns of a row that differ between what the window holds and what is to be
// shown, widened so that no character two columns wide is cut; nothing when the row
// is the same.
std::optional<ColumnSpan> changedColumns(const ScreenModel& drawn, const ScreenModel& shown,
                                         int row) {
    const auto same = [&](int column) {
        return drawn.cell(row, column) == shown.cell(row, column);
    };
    int first = 1;
    while (first <= ScreenModel::Columns && same(first)) {
        ++first;
    }
    if (first > ScreenModel::Columns) {
        return std::nullopt;
    }
    int last = ScreenModel::Columns;
    while (same(last)) {
        --last;
    }
    const auto halfOfWide = [&](int column) {
        return drawn.cell(row, column).rightHalf() || shown.cell(row, column).rightHalf();
    };
    while (first > 1 && halfOfWide(first)) {
        --first;
    }
    while (last < ScreenModel::Columns && halfOfWide(last + 1)) {
        ++last;
    }
    return ColumnSpan{first, last};
}

bool tooSmall() {
    return LINES < ScreenModel::Rows || COLS < ScreenModel::Columns;
}

// A terminal that cannot move its cursor (such as "dumb") cannot hold a screen.
// Read straight from the description curses has loaded, not searched for by name.
bool movesCursor() {
    const char* cursorAddress = cursor_address;
    return cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
}

} // namespace

CursesConsole::CursesConsole() : ownTerminal_(true) {
    // The user's character set, for letters beyond ASCII in the answers: the one part of
    // the locale the program takes (numbers and messages stay as they are).
    std::setlocale(LC_CTYPE, "");
    // Before curses starts, which then leaves Ctrl+C to this handler instead of putting
    // in its own only to have it replaced.
    installBreakHandler();
    saveTerminalSettings();
    start(TerminalDevice{nullptr, stdout, stdin});
    armTerminalRestore();
}

CursesConsole::CursesConsole(TerminalDevice device) {
    start(device);
}

CursesConsole::~CursesConsole() {
    if (active_) {
        endwin();
        if (ownTerminal_) {
            restoreTerminalSettings();
            disarmTerminalRestore();
        }
    }
    if (!ownTerminal_ && terminal_ != nullptr) {
        delscreen(terminal_);
    }
}

void CursesConsole::start(const TerminalDevice& device) {
    display_ = device.display;
    // The one reading of the terminal's description, which also tells whether it
    // will do; curses sends nothing before the first refresh.
    // The window's own size counts, whatever LINES and COLUMNS say: without the ioctl,
    // use_env(FALSE) alone would take the description's size (80x24 for xterm).
    use_env(FALSE);
    use_tioctl(TRUE);
    terminal_ = newterm(device.type, device.display, device.keyboard);
    const char* type = device.type != nullptr ? device.type : std::getenv("TERM");
    if (terminal_ == nullptr) {
        throw UnusableTerminal(type);
    }
    if (!movesCursor()) {
        reset_shell_mode();
        delscreen(terminal_);
        terminal_ = nullptr;
        throw UnusableTerminal(type);
    }
    active_ = true;
    cbreak(); // Ctrl+C still raises SIGINT
    noecho();
    turnOffFlowControl(fileno(device.keyboard));
    def_prog_mode(); // so curses keeps flow control off when it resumes after Ctrl+Z
    keypad(stdscr, TRUE);
    idlok(stdscr, TRUE);
    set_escdelay(EscapeDelayMs);
    colours_.start();
    wbkgd(stdscr, colours_.attributes(PageForeground, PageBackground) | ' ');
    // The window is now blank in the page's colours, as a cleared page is.
    drawn_.setColours(PageForeground, PageBackground);
    drawn_.clear();
    drawnKnown_ = true;
    curs_set(1);
}

void CursesConsole::show(const ScreenModel& screen) {
    shown_ = screen;
    present();
    if (ownTerminal_) {
        rememberLastScreen(plainScreenText(shown_));
    }
}

Key CursesConsole::readKey() {
    for (;;) {
        const KeyboardInput input = nextInput();
        if (input.keyCode && input.value == KEY_RESIZE) {
            repaint(shown_);
            continue;
        }
        if (!input.keyCode && input.value == Escape) {
            return keyAfterEscape();
        }
        return input.keyCode ? keyFromCurses(static_cast<int>(input.value))
                             : keyFromCharacter(static_cast<wchar_t>(input.value));
    }
}

// Curses hands back an escape sequence it does not know as the escape alone, the rest
// already waiting; only what has already arrived belongs to it, so a lone Esc costs
// no wait. A key or character that cannot be part of it is left for the next read.
Key CursesConsole::keyAfterEscape() {
    std::string tail;
    wtimeout(stdscr, 0);
    while (!escapeSequenceComplete(tail)) {
        wint_t value = 0;
        const int status = wget_wch(stdscr, &value);
        if (status == ERR) {
            break;
        }
        if (status == KEY_CODE_YES) {
            ungetch(static_cast<int>(value));
            break;
        }
        if (value < ' ' || value > '~') {
            unget_wch(static_cast<wchar_t>(value));
            break;
        }
        tail.push_back(static_cast<char>(value));
    }
    wtimeout(stdscr, -1);
    return keyFromEscapeSequence(tail);
}

void CursesConsole::finish(const ScreenModel& screen) {
    if (!active_) {
        return;
    }
    active_ = false;
    endwin();
    if (ownTerminal_) {
        restoreTerminalSettings();
        disarmTerminalRestore();
    }
    std::fputs(plainScreenText(screen).c_str(), display_);
    std::fflush(display_);
}

// Only the cells that changed since the last refresh reach the terminal.
void CursesConsole::present() {
    if (tooSmall()) {
        waitForRoom();
    }
    draw();
    wrefresh(stdscr);
}

void CursesConsole::repaint(const ScreenModel& screen) {
    shown_ = screen;
    wclear(stdscr);
    drawnKnown_ = false;
    present();
}

void CursesConsole::draw() {
    // One entry per character: curses gives a wide one both its columns. A cell like
    // the one before it (most are blanks of the page's colours) is copied, not built.
    std::array<cchar_t, ScreenModel::Columns> line{};
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        int characters = 0;
        const Cell* previous = nullptr;
        const std::optional<ColumnSpan> span =
            drawnKnown_ ? changedColumns(drawn_, shown_, row) : ColumnSpan{1, ScreenModel::Columns};
        if (!span) {
            continue;
        }
        for (int column = span->first; column <= span->last; ++column) {
            const Cell& cell = shown_.cell(row, column);
            if (cell.rightHalf()) {
                continue;
            }
            // Neither is the half of a wide character: equal cells, the same character.
            if (previous != nullptr && *previous == cell) {
                line[characters] = line[characters - 1];
            } else {
                const unsigned attributes =
                    colours_.attributes(cell.foreground(), cell.background());
                const wchar_t text[] = {displayable(cell.ch()), L'\0'};
                setcchar(&line[characters], text, attributes & ~A_COLOR,
                         static_cast<short>(PAIR_NUMBER(attributes)), nullptr);
            }
            previous = &cell;
            ++characters;
        }
        mvwadd_wchnstr(stdscr, row - 1, span->first - 1, line.data(), characters);
    }
    drawn_ = shown_;
    drawnKnown_ = true;
    // Right after column 80 the cursor waits past the edge; it shows on column 80.
    wmove(stdscr, shown_.row() - 1, std::min(shown_.column(), ScreenModel::Columns) - 1);
}

// Nothing of the program is drawn on a window it does not fit; keys typed meanwhile
// are dropped.
void CursesConsole::waitForRoom() {
    while (tooSmall()) {
        drawSizeNotice();
        wrefresh(stdscr);
        (void)nextInput();
    }
    wclear(stdscr);
    drawnKnown_ = false;
}

void CursesConsole::drawSizeNotice() {
    werase(stdscr);
    const SizeNotice notice = sizeNotice(COLS, LINES);
    int row = notice.top;
    for (const std::string& line : notice.text) {
        mvwaddnstr(stdscr, row++, notice.indent, line.c_str(), COLS - notice.indent);
    }
    wmove(stdscr, std::clamp(row, 0, std::max(LINES - 1, 0)), 0);
}

// Told to leave LINES and COLUMNS alone, curses asks the window's size only when it
// starts and keeps it through a resize: the window is asked again here.
void CursesConsole::followWindowSize() {
    winsize size{};
    if (ioctl(fileno(display_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS)) {
        resizeterm(size.ws_row, size.ws_col);
        drawnKnown_ = false;
    }
}

// Blocks in the kernel until a key or a resize arrives. The bytes of a character are
// put together here, not by curses, which would wait for ever on a broken one.
KeyboardInput CursesConsole::nextInput() {
    for (;;) {
        const int code = nextCode();
        if (code >= KEY_MIN) {
            bytes_.interrupt();
            if (code == KEY_RESIZE) {
                followWindowSize();
            }
            return {true, static_cast<wint_t>(code)};
        }
        if (const auto character = bytes_.take(static_cast<unsigned char>(code))) {
            return {false, static_cast<wint_t>(*character)};
        }
    }
}

// A key code or a byte. Ctrl+C interrupts the read (its handler does not restart it)
// and ends the program here.
int CursesConsole::nextCode() {
    for (;;) {
        throwIfBreakRequested();
        errno = 0;
        const int code = wgetch(stdscr);
        throwIfBreakRequested();
        if (code != ERR) {
            return code;
        }
        if (errno != EINTR) {
            throw std::runtime_error("the keyboard can no longer be read");
        }
    }
}

} // namespace responda
