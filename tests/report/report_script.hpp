#pragma once

// Driving a report from an analysis: the answers that lead to it, and its text.

#include "support/program_harness.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace responda::testing {

inline const std::string ReportFile = "RS-REPT.TXT";

// Answers typed in order, each ended with Enter.
inline void answer(ProgramHarness& h, std::initializer_list<std::string_view> answers) {
    for (std::string_view text : answers) {
        h.keys.line(text);
    }
}

// From the response prompt: the options menu, choice 12, the heading and the destination.
inline void askForReport(ProgramHarness& h, std::string_view heading,
                         std::string_view destination) {
    answer(h, {"", "12", heading, destination});
}

// Lines joined as a report writes them, each ended with CR LF.
inline std::string reportText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace responda::testing
