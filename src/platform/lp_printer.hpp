#pragma once

// The system's print queue: the lp program, started directly with the report on its
// standard input and its own output kept off the screen.

#include <chrono>
#include <string>
#include <string_view>

namespace responda {

// Throws PrinterFault (not responding) when lp fails, is killed, closes its input early
// or has not finished by the deadline; PlatformError when it cannot be started at all.
void printThroughLp(const std::string& program, std::string_view report,
                    std::chrono::milliseconds deadline);

} // namespace responda
