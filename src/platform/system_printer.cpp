/*
 * Sends a report to the lp program if the search path holds one, else to the parallel port if its
 * path exists, else throws PrinterFault. The choice is made afresh for each report, and once lp is
 * found the port is not tried, however lp fares.
 */
#include "platform/system_printer.hpp"

#include "platform/lp_printer.hpp"
#include "platform/parallel_port.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace responda {

SystemPrinter::SystemPrinter(std::string searchPath, std::string parallelPort,
                             std::chrono::milliseconds lpDeadline)
    : searchPath_(std::move(searchPath)), parallelPort_(std::move(parallelPort)),
      lpDeadline_(lpDeadline) {}

void SystemPrinter::print(std::string_view report) {
    if (const auto lp = findProgram(searchPath_, "lp")) {
        printThroughLp(*lp, report, lpDeadline_);
        return;
    }
    struct stat port {};
    if (::stat(parallelPort_.c_str(), &port) == 0) {
        printToParallelPort(parallelPort_, report, PortWriteDeadline);
        return;
    }
    throw PrinterFault(PrinterCondition::NotResponding);
}

std::optional<std::string> findProgram(const std::string& searchPath, const std::string& name) {
    std::size_t start = 0;
    // With "/usr/bin::bin" the loop looks in "/usr/bin", then skips the empty entry and the
    // relative "bin"; start ends at 14, past the size of 13, which stops it.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos) {
            end = searchPath.size();
        }
        const std::string folder = searchPath.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        const std::string candidate = folder + "/" + name;
        struct stat file {};
        // A directory can pass the X_OK test too, so the regular-file test is needed; stat follows
        // links, so a link to a program counts.
        if (::stat(candidate.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace responda
