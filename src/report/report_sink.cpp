#include "report/report_sink.hpp"

#include "console/characters.hpp"
#include "core/picture.hpp"

#include <algorithm>

#include <cmath>

namespace responda {

void ReportSink::writeText(std::string_view text) {
    fitOnLine(textColumns(text));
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
    fitOnLine(textColumns(plain));
    put(plain);
}

void ReportSink::endLine() {
    bytes_ += "\r\n";
    column_ = 0;
}

void ReportSink::tabTo(Figure column) {
    // rint rounds halfway to even in the default rounding mode, as nearbyint does (they
    // differ only in a floating-point flag nothing reads), and is inlined where
    // nearbyint is a library function, bound at every start of the program.
    long double target = std::rint(static_cast<long double>(column.value())) - 1;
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

void ReportSink::fitOnLine(int columns) {
    if (toPrinter() && column_ > 0 && columns > PrinterColumns - column_) {
        endLine();
    }
}

// Character by character, each counted by the columns it takes: on the printer a
// character two columns wide that would cross column 80 starts the next line.
void ReportSink::put(std::string_view text) {
    while (!text.empty()) {
        const TextCharacter next = firstCharacter(text);
        const int columns = std::max(shownColumns(next.code), 1);
        if (toPrinter() && column_ + columns > PrinterColumns) {
            endLine();
        }
        bytes_ += text.substr(0, next.length);
        column_ += columns;
        if (toPrinter() && column_ == PrinterColumns) {
            endLine();
        }
        text.remove_prefix(next.length);
    }
}

} // namespace responda
