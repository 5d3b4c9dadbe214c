#include "console/program_break.hpp"
#include "platform/curses_console.hpp"
#include "platform/ignored_signal.hpp"
#include "platform/posix_files.hpp"
#include "platform/sleep_pause.hpp"
#include "platform/system_printer.hpp"
#include "platform/terminal_check.hpp"
#include "program/command_line.hpp"
#include "program/program_loop.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    using namespace responda;
    // --help and --version answer without a terminal and without touching a file.
    if (const std::optional<CommandLineExit> exit = readProgramOptions(argc, argv)) {
        return answerCommandLine(*exit);
    }
    // Before anything is drawn or any file opened: without a terminal the program can
    // only say why it cannot run (a terminal type it cannot use shows when curses
    // starts, still before the first file).
    if (const std::optional<std::string> problem = whyNoTerminal()) {
        std::fprintf(stderr, "responda: %s\n", problem->c_str());
        return 2;
    }
    // A report file or printer whose reader has gone fails the write with "Broken
    // pipe", as any failed write does, instead of ending the program.
    const IgnoredSignal brokenPipes(SIGPIPE);
    // On the heap: a std::optional would zero all of its storage first.
    std::unique_ptr<CursesConsole> terminal;
    try {
        terminal = std::make_unique<CursesConsole>();
    } catch (const UnusableTerminal& problem) {
        std::fprintf(stderr, "responda: %s\n", problem.what());
        return 2;
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "responda: %s\n", fault.what());
        return 70;
    }
    ScreenModel screen;
    SleepPause pause;
    PosixFileSystem files;
    const char* searchPath = std::getenv("PATH");
    SystemPrinter printer(searchPath != nullptr ? searchPath : "", "/dev/lp0");
    Console console(screen, *terminal, *terminal, pause);
    Session session{console, files, printer, {}, {}};
    int status = 0;
    try {
        status = runProgram(session);
    } catch (const ProgramBreak&) {
        if (screen.column() != 1) {
            screen.endLine();
        }
        screen.write("*Break*");
        screen.endLine();
        status = 130;
    } catch (const std::exception& fault) {
        terminal->finish(screen);
        std::fprintf(stderr, "responda: %s\n", fault.what());
        return 70;
    }
    terminal->finish(screen);
    return status;
}
