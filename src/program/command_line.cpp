#include "program/command_line.hpp"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace responda {

namespace {

constexpr int UnknownOptionStatus = 2;
constexpr int UnwrittenAnswerStatus = 1;
constexpr int VersionOption = 256;

constexpr const char* Usage =
    "responda - profit calculator for direct-response (mail-order) marketers\n"
    "Usage: responda [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Runs full-screen in a text terminal of at least 80 columns by 25 rows and\n"
    "takes no arguments other than these options.\n"
    "\n"
    "Files, in the folder it is started from:\n"
    "  RSP.INI      the business defaults, read and written\n"
    "  RS-REPT.TXT  the report file, each saved report added at its end\n"
    "\n"
    "The manual page: man responda\n";

constexpr option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, VersionOption},
    {nullptr, 0, nullptr, 0},
};

CommandLineExit unknownArgument(const std::string& argument) {
    return {UnknownOptionStatus, "", "responda: unknown option " + argument + "; try --help\n"};
}

// The option getopt_long has just refused, as the user typed it. A long one (an
// unknown name, or --help or --version given an argument) is the word typed; a short
// one is its letter alone, out of whatever group it came in.
std::string refusedOption(char* const* argv) {
    const bool longOption = optopt == 0 || optopt == 'h' || optopt == VersionOption;
    if (longOption) {
        return argv[optind - 1];
    }
    return std::string("-") + static_cast<char>(optopt);
}

} // namespace

std::optional<CommandLineExit> readProgramOptions(int argc, char* const* argv) {
    // The usual start has no arguments: nothing to read.
    if (argc <= 1) {
        return std::nullopt;
    }
    // The program names a refused option in its own words.
    opterr = 0;
    optind = 1;
    std::optional<std::string> firstUnknown;
    for (int found; (found = getopt_long(argc, argv, "h", LongOptions, nullptr)) != -1;) {
        switch (found) {
        case 'h':
            return CommandLineExit{0, Usage, ""};
        case VersionOption:
            return CommandLineExit{0, "responda " RESPONDA_VERSION "\n", ""};
        default:
            if (!firstUnknown) {
                firstUnknown = refusedOption(argv);
            }
        }
    }
    if (firstUnknown) {
        return unknownArgument(*firstUnknown);
    }
    if (optind < argc) {
        return unknownArgument(argv[optind]);
    }
    return std::nullopt;
}

int answerCommandLine(const CommandLineExit& exit) {
    std::fputs(exit.standardError.c_str(), stderr);
    errno = 0;
    std::fputs(exit.standardOutput.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int fault = errno;
        std::fprintf(stderr, "responda: cannot write to standard output: %s\n",
                     fault != 0 ? std::strerror(fault) : "write error");
        return UnwrittenAnswerStatus;
    }
    return exit.status;
}

} // namespace responda
