/*
 * Builds a report as one string while tracking the column of the open line. Characters go through
 * put, which ends a printer line at its 80th; texts and plain numbers pass fitOnLine first, which
 * may start a new line for them.
 */
#include "report/report_sink.hpp"

#include "core/picture.hpp"

#include <cmath>

namespace responda {

void ReportSink::writeText(std::string_view text) {
    fitOnLine(text.size());
    put(text);
}

void ReportSink::writePicture(std::string_view pictureTemplate, Figure value) {
    std::string text;
    const bool hasField = appendPicture(text, pictureTemplate, value.value());
    // The text is kept even when the template turns out to have no field, as the failure is raised
    // afterwards.
    put(text);
    if (!hasField) {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
}

void ReportSink::writePlain(Figure value) {
    const std::string plain = formatPlain(value.value());
    fitOnLine(plain.size());
    put(plain);
}

void ReportSink::endLine() {
    bytes_ += "\r\n";
    column_ = 0;
}

void ReportSink::tabTo(Figure column) {
    // nearbyint rounds halfway to even in the default rounding mode.
    long double target = std::nearbyint(static_cast<long double>(column.value())) - 1;
    if (target < 0) {
        target = 0;
    }
    if (column_ > target) {
        endLine();
    }
    while (column_ < target) {
        put(" ");
    }
}

void ReportSink::nextZone() {
    // From column 39 this writes 3 blanks; from column 42, already a multiple of 14, a full 14.
    put(std::string(static_cast<std::size_t>(ZoneWidth - column_ % ZoneWidth), ' '));
}

void ReportSink::fitOnLine(std::size_t length) {
    // At column 0 a new line would give no more room, so a longer text stays and is broken by put.
    if (toPrinter() && column_ > 0 && length > static_cast<std::size_t>(PrinterColumns - column_)) {
        endLine();
    }
}

void ReportSink::put(std::string_view text) {
    for (const char ch : text) {
        bytes_ += ch;
        ++column_;
        if (toPrinter() && column_ == PrinterColumns) {
            endLine();
        }
    }
}

} // namespace responda
