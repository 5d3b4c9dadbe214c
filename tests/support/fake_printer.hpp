#pragma once

// A printer for tests: keeps what it was given, or fails as told.

#include "console/printer.hpp"

#include <deque>
#include <exception>
#include <string>

namespace responda::testing {

class FakePrinter : public PrinterDevice {
  public:
    struct Failure {
        std::exception_ptr error;
        std::size_t bytesPrinted = 0; // how much of the report reaches the paper first
    };

    void print(std::string_view report) override;

    // Each print takes the next failure, if any.
    FakePrinter& failWith(PrinterCondition condition, std::size_t bytesPrinted = 0);
    FakePrinter& failWith(const std::string& description);

    std::string paper;      // everything printed, in order
    std::string lastReport; // the last report handed over
    int reports = 0;        // reports handed over, failed ones included
    std::deque<Failure> failures;
};

} // namespace responda::testing
