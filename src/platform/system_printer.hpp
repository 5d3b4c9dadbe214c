#pragma once

// The printer as the system offers it: the print queue's lp program where it is found
// on the search path, else the first parallel port where it exists; with neither the
// printer does not respond.

#include "console/printer.hpp"

#include <chrono>
#include <optional>
#include <string>

namespace responda {

class SystemPrinter : public PrinterDevice {
  public:
    static constexpr std::chrono::seconds LpDeadline{30};
    static constexpr std::chrono::seconds PortWriteDeadline{5};

    // `searchPath` is a PATH-style list of folders; only absolute folders are searched,
    // so a relative entry never runs an lp from the current folder.
    SystemPrinter(std::string searchPath, std::string parallelPort,
                  std::chrono::milliseconds lpDeadline = LpDeadline);

    void print(std::string_view report) override;

  private:
    std::string searchPath_;
    std::string parallelPort_;
    std::chrono::milliseconds lpDeadline_;
};

// The first executable file of that name in an absolute folder of the search path.
std::optional<std::string> findProgram(const std::string& searchPath, const std::string& name);

} // namespace responda
