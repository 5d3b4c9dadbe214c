#pragma once

// The printer: takes one whole report and either prints it or reports why not.

#include "console/files.hpp"

#include <string>
#include <string_view>

namespace responda {

// The three conditions a printer reports; any other failure is a plain PlatformError.
enum class PrinterCondition { NotResponding, DeviceFault, OutOfPaper };

class PrinterFault : public PlatformError {
  public:
    // `printerSaid`: what the printer's program wrote to its error output before it
    // ended, up to its first line end; empty when it wrote nothing there.
    explicit PrinterFault(PrinterCondition condition, std::string printerSaid = {});
    PrinterCondition condition() const { return condition_; }
    const std::string& printerSaid() const { return printerSaid_; }

  private:
    PrinterCondition condition_;
    std::string printerSaid_;
};

class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;
    // Throws PrinterFault for the printer's conditions, PlatformError for anything else.
    virtual void print(std::string_view report) = 0;
};

} // namespace responda
