#pragma once

// The system's print queue: the lp program, started directly in a session of its own
// with the report on its standard input, its output kept off the screen.

#include <chrono>
#include <string>
#include <string_view>

namespace responda {

// Throws PrinterFault (not responding, with the first line of lp's error output) when
// lp fails, is killed, leaves any of the report unread or has not finished by the
// deadline; PlatformError when it cannot be started at all. Nothing lp started is left
// running afterwards, even what left its process group or session.
void printThroughLp(const std::string& program, std::string_view report,
                    std::chrono::milliseconds deadline);

} // namespace responda
