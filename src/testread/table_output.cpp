/*
 * Turns a probability table into text, as aligned blocks for people or as CSV, and passes it on to
 * a sink in small pieces. The entry point sets up the table over the request and picks one of the
 * two writers, and both ask it for one cell at a time and keep no results. The writer for people
 * measures the widths first, then splits the responses into blocks that fit the width it was
 * given.
 */
#include "offer_cli/offer_assumptions.hpp"
#include "testread/output_parts.hpp"
#include "testread/test_output.hpp"
#include "testread/test_text.hpp"

#include <algorithm>

namespace responda {

namespace {

constexpr std::size_t ColumnGap = 2;
constexpr std::string_view RowAxis = "pieces";

// Four decimals, and a probability that rounds to 0 or 1 without being it marked so.
std::string cellForPeople(double probability) {
    // 0.99996 rounds to 1.0000 and is shown as >.9999, while an exact 1 stays 1.0000. Both marks
    // take six characters, as 0.0000 does, so the columns stay aligned.
    const std::string shown = fourDecimals(probability);
    if (shown == "1.0000" && probability < 1.0) {
        return ">.9999";
    }
    return shown == "0.0000" && probability > 0.0 ? "<.0001" : shown;
}

void appendRightAligned(std::string& line, std::string_view text, std::size_t width) {
    // The sizes are unsigned, so they are compared before they are subtracted. A text wider than
    // its column gets no padding and is added whole.
    line.append(width > text.size() ? width - text.size() : 0, ' ');
    line += text;
}

// The rows' labels and the columns from `first` to `end`, a line at a time.
void writeBlock(const TableRequest& request, const ProbabilityTable& table, std::size_t labelWidth,
                std::size_t columnWidth, std::size_t first, std::size_t end,
                const TextSink& write) {
    std::string line = "\n";
    appendRightAligned(line, RowAxis, labelWidth);
    for (std::size_t c = first; c < end; ++c) {
        appendRightAligned(line, request.responses[c].text, columnWidth);
    }
    write(line + "\n");
    for (std::size_t r = 0; r < request.mailed.size(); ++r) {
        line.clear();
        appendRightAligned(line, grouped(request.mailed[r]), labelWidth);
        for (std::size_t c = first; c < end; ++c) {
            appendRightAligned(line, cellForPeople(table.cell(r, c)), columnWidth);
        }
        write(line + "\n");
    }
}

std::string heading(const TestRequest& request, const TestOffer& offer) {
    const Breakeven& breakeven = offer.breakeven;
    if (breakeven.outcome != BreakevenCase::Reached) {
        return "The rollout cannot beat the breakeven: " +
               std::string(noBreakevenReason(breakeven.outcome)) + ".";
    }
    const TypedPercent& falloff = request.table.falloff;
    return "The probability that the rollout beats the breakeven of " +
           breakevenForPeople(breakeven) +
           (falloff.pct == 0.0 ? "" : ", answering " + falloff.text + " percent below its test") +
           ", by the pieces tested (rows) and the response they brought in percent (columns):";
}

void writeForPeople(const TestRequest& request, const TestOffer& offer,
                    const ProbabilityTable& table, const Assumptions& assumptions,
                    const TextSink& write) {
    const TableRequest& t = request.table;
    std::size_t labelWidth = RowAxis.size();
    for (const std::uint64_t pieces : t.mailed) {
        labelWidth = std::max(labelWidth, grouped(pieces).size());
    }
    std::size_t columnWidth = std::string_view("0.0000").size();
    for (const TypedPercent& response : t.responses) {
        columnWidth = std::max(columnWidth, response.text.size());
    }
    columnWidth += ColumnGap;
    // A negative width would become a huge unsigned number, so it is raised to 0 before the cast.
    const std::size_t room = static_cast<std::size_t>(std::max(assumptions.width, 0));
    // With a width of 80, labels of 6 and columns of 8, (80 - 6) / 8 gives 9 columns a block. It
    // is at least 1, since a step of 0 would keep the loop below from ending.
    const std::size_t perBlock =
        std::max<std::size_t>(1, room > labelWidth ? (room - labelWidth) / columnWidth : 1);

    write(assumptions.lines + "\n" + wrapText(heading(request, offer), assumptions.width));
    for (std::size_t first = 0; first < t.responses.size(); first += perBlock) {
        writeBlock(t, table, labelWidth, columnWidth, first,
                   std::min(first + perBlock, t.responses.size()), write);
    }
}

// The grid's CSV: the first heading names the rows' axis, each other heading names its
// column's.
void writeCsv(const TableRequest& request, const ProbabilityTable& table, const TextSink& write) {
    std::string line(RowAxis);
    for (const TypedPercent& response : request.responses) {
        line += ",response " + response.text;
    }
    write(line + "\n");
    for (std::size_t r = 0; r < request.mailed.size(); ++r) {
        line = std::to_string(request.mailed[r]);
        for (std::size_t c = 0; c < request.responses.size(); ++c) {
            // The marks for people are left out here, so that each field remains a plain number.
            line += "," + fourDecimals(table.cell(r, c));
        }
        write(line + "\n");
    }
}

} // namespace

void writeProbabilityTable(const TestRequest& request, const TestOffer& offer,
                           const Assumptions& assumptions, const TextSink& write) {
    const ProbabilityTable table(request.table, offer);
    if (request.output == TestOutput::Csv) {
        writeCsv(request.table, table, write);
    } else {
        writeForPeople(request, offer, table, assumptions, write);
    }
}

} // namespace responda
