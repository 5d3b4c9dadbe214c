#pragma once

// The first parallel port, written directly: the port is told to report faults
// instead of retrying for ever, its status is read before the report and after a
// failed write, and every write has a deadline.

#include "console/printer.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace responda {

// The condition a status byte shows, if any.
std::optional<PrinterCondition> conditionFromStatus(int status);
// The condition a failed write means, given the status read after it (none when the
// status could not be read); none for a failure that is not the printer's.
std::optional<PrinterCondition> conditionFromWriteError(int error, std::optional<int> status);

void printToParallelPort(const std::string& device, std::string_view report,
                         std::chrono::milliseconds writeDeadline);

} // namespace responda
