#pragma once

// Driving a report from an analysis: the answers that lead to it, and its text.

#include "support/program_harness.hpp"

#include <gtest/gtest.h>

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

inline void answer(ProgramHarness& h, const std::vector<std::string>& answers) {
    for (const std::string& text : answers) {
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

using Lines = std::vector<std::string>;

// Blocks of expected lines, one after the other.
inline Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// One analysis reported on both destinations: the answers that lead to it, and what
// each destination receives, line by line.
struct ReportGolden {
    const char* name;
    std::vector<std::string> answers;
    Lines printer, file;
};

// The destination answers, printer first.
inline constexpr std::string_view PrinterAnswer = "1";
inline constexpr std::string_view Destinations[] = {PrinterAnswer, "2"};

// What the destination answered received: the printer's paper or the report file.
inline std::string reportReceived(const ProgramHarness& h, std::string_view destination) {
    return destination == PrinterAnswer ? h.printer.paper : h.files.text(ReportFile);
}

// The golden's text for the destination answered.
inline std::string goldenText(const ReportGolden& golden, std::string_view destination) {
    return reportText(destination == PrinterAnswer ? golden.printer : golden.file);
}

inline std::string goldenName(const ::testing::TestParamInfo<ReportGolden>& info) {
    return info.param.name;
}

} // namespace responda::testing
