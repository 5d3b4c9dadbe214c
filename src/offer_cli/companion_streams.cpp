/*
 * Writes a companion's results to standard output and its complaints to standard error, so
 * messages stay out of the machine-readable text.
 */
#include "offer_cli/companion_streams.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace responda {

OutputFailure::OutputFailure(int error)
    : std::runtime_error(std::string("cannot write the output: ") + std::strerror(error)) {}

void writeOutput(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        // errno is read at once, before another library call can change it.
        throw OutputFailure(errno);
    }
}

void finishOutput() {
    // Output may still sit in the stdio buffer after a successful fwrite, so a full disk may show
    // only here.
    if (std::fflush(stdout) != 0) {
        throw OutputFailure(errno);
    }
}

int complain(std::string_view program, std::string_view problem, int status) {
    // A string_view need not end in a null, so the precision bounds what is printed.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(problem.size()), problem.data());
    return status;
}

void warnOfDefaults(std::string_view program, const OfferDefaults& defaults) {
    for (const std::string& warning : defaults.warnings) {
        complain(program, "warning: " + warning, 0);
    }
}

} // namespace responda
