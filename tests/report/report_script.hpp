#pragma once

// Driving a report from an analysis: the answers that lead to it, and its text.

#include "support/program_harness.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace responda::testing {

inline const std::string ReportFile = "RS-REPT.TXT";

// Answers in order, each typed and ended with Enter; "F1" and "F2" stand for the keys.
inline void answer(ProgramHarness& h, std::span<const std::string_view> answers) {
    queueAnswers(h.keys, answers);
}

inline void answer(ProgramHarness& h, std::initializer_list<std::string_view> answers) {
    queueAnswers(h.keys, answers);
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
    std::vector<std::string_view> answers;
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
