/*
 * Records reports in memory and plays back queued failures, one per print, in the order they were
 * added.
 */
#include "support/fake_printer.hpp"

namespace responda::testing {

void FakePrinter::print(std::string_view report) {
    ++reports;
    lastReport = report;
    if (failures.empty()) {
        paper += report;
        return;
    }
    const Failure failure = failures.front();
    failures.pop_front();
    // A failing print can still leave its first bytes on paper; a count beyond the report's length
    // prints all of it before the throw.
    paper += report.substr(0, failure.bytesPrinted);
    std::rethrow_exception(failure.error);
}

FakePrinter& FakePrinter::failWith(PrinterCondition condition, std::size_t bytesPrinted) {
    failures.push_back({std::make_exception_ptr(PrinterFault(condition)), bytesPrinted});
    return *this;
}

FakePrinter& FakePrinter::failWith(const std::string& description) {
    failures.push_back({std::make_exception_ptr(PlatformError(description)), 0});
    return *this;
}

} // namespace responda::testing
