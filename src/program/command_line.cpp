/*
 * Turns the arguments into either nothing, meaning start, or the texts and status to end with.
 * CLI11 does the parsing, but its output is caught in strings, so the caller decides when and
 * where to print it.
 */
#include "program/command_line.hpp"

#include <CLI/CLI.hpp>

#include <sstream>

namespace responda {

namespace {

constexpr int UnknownOptionStatus = 2;

constexpr const char* Summary =
    "responda - profit calculator for direct-response (mail-order) marketers";

constexpr const char* Details =
    "Runs full-screen in a text terminal of at least 80 columns by 25 rows and\n"
    "takes no arguments other than these options.\n"
    "\n"
    "Files, in the folder it is started from:\n"
    "  RSP.INI      the business defaults, read and written\n"
    "  RS-REPT.TXT  the report file, each saved report added at its end\n"
    "\n"
    "The manual page: man responda";

} // namespace

std::optional<CommandLineExit> readCommandLine(int argc, const char* const* argv) {
    // The usual start has no arguments: it need not pay for building the parser.
    if (argc <= 1) {
        return std::nullopt;
    }
    CLI::App app(Summary, "responda");
    app.set_version_flag("--version", "responda 4.30");
    app.footer(Details);
    // Whatever is left over is named in the program's own words, not CLI11's.
    app.allow_extras();
    try {
        // CLI11 also throws for --help and --version, so a request for either ends here and wins
        // over an unknown argument beside it.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& request) {
        std::ostringstream out;
        std::ostringstream err;
        // For help and version exit writes to out and returns 0; for a real parse error it writes
        // to err and returns a nonzero status.
        const int status = app.exit(request, out, err);
        return CommandLineExit{status, out.str(), err.str()};
    }
    const std::vector<std::string> unknown = app.remaining();
    if (unknown.empty()) {
        return std::nullopt;
    }
    // Only the first leftover is named: "--foo bar" reports --foo and ends with status 2.
    return CommandLineExit{UnknownOptionStatus, "",
                           "responda: unknown option " + unknown.front() + "; try --help\n"};
}

} // namespace responda
