#pragma once

// The printer: takes one whole report and either prints it or reports why not.

#include "console/files.hpp"

#include <string_view>

namespace responda {

// The three conditions a printer reports; any other failure is a plain PlatformError.
enum class PrinterCondition { NotResponding, DeviceFault, OutOfPaper };

class PrinterFault : public PlatformError {
  public:
    explicit PrinterFault(PrinterCondition condition);
    PrinterCondition condition() const { return condition_; }

  private:
    PrinterCondition condition_;
};

class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;
    // Throws PrinterFault for the printer's conditions, PlatformError for anything else.
    virtual void print(std::string_view report) = 0;
};

} // namespace responda
