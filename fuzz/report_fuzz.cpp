// The report layouts on arbitrary figures: a heading, then the mailing or the space
// ad layout for the printer or the file. Byte 0 picks the layout and destination,
// byte 1 the heading's length; each figure then takes one byte naming one of a set
// of telling values, or 0xF0 and over followed by its four bytes as they are; then the
// flags (the solve's impossible, the price below fulfillment, the card shares set) and
// the screens' choices. A layout may fail only as a calculation; what it wrote ends
// every line with CR LF, keeps the printer's lines within 80 columns and shows no
// broken figure.

#include "report/report_heading.hpp"
#include "report/report_layout.hpp"
#include "report/report_sink.hpp"
#include "support/broken_figure.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using namespace responda;

[[noreturn]] void fail(const char* reason) {
    std::fprintf(stderr, "report fuzz: %s\n", reason);
    std::abort();
}

// Tier bounds, flags, the program's defaults and the ends of the float range.
constexpr float TellingValues[] = {
    0.0f,     1.0f,    2.0f,    3.0f,     -1.0f,     0.5f,     0.004f,     -0.004f,
    0.125f,   2.5f,    12.5f,   48.0f,    450.0f,    99.99f,   100.0f,     999.5f,
    999.999f, 1000.0f, 9999.0f, 99999.0f, 100000.0f, 1.0e6f,   9999999.0f, 1.0e8f,
    1.0e10f,  1.0e20f, 3.0e38f, -3.0e38f, 1.0e-30f,  -1800.0f, 0.0192f,    55.0f,
};
constexpr std::uint8_t RawFigure = 0xF0;

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    float figure() {
        const std::uint8_t choice = byte();
        if (choice < RawFigure) {
            return TellingValues[choice % std::size(TellingValues)];
        }
        std::uint8_t bytes[4] = {byte(), byte(), byte(), byte()};
        float value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A record of figures, each read as one figure; its flags are set apart after.
template <typename Record> Record figuresFrom(Input& input) {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) % sizeof(float) == 0);
    float figures[sizeof(Record) / sizeof(float)];
    for (float& figure : figures) {
        figure = input.figure();
    }
    Record record;
    std::memcpy(static_cast<void*>(&record), figures, sizeof record);
    return record;
}

// A heading as typed: printable characters, never an "n", so that "nan" and "inf"
// can only come from a figure.
std::string headingFrom(Input& input) {
    static constexpr std::string_view Typed = "REPORT 0123456789 abcdeXYZ.-$%#*";
    std::string heading(input.byte() % 90, ' ');
    for (char& c : heading) {
        c = Typed[input.byte() % Typed.size()];
    }
    return heading;
}

void checkLine(std::string_view line, bool toPrinter) {
    if (toPrinter && line.size() > static_cast<std::size_t>(ReportSink::PrinterColumns)) {
        fail("a printed line longer than 80 columns");
    }
    for (const char c : line) {
        if (c < 32 || c > 126) {
            fail("an unprintable character in the report");
        }
    }
    if (testing::showsBrokenFigure(line)) {
        fail("a broken figure in the report");
    }
}

void checkReport(const std::string& bytes, bool toPrinter) {
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", start)) {
        checkLine(std::string_view(bytes).substr(start, end - start), toPrinter);
        start = end + 2;
    }
    checkLine(std::string_view(bytes).substr(start), toPrinter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t choice = input.byte();
    const bool spaceAd = (choice & 2) != 0;
    const ReportDestination destination =
        (choice & 1) != 0 ? ReportDestination::Printer : ReportDestination::File;
    const std::string heading = headingFrom(input);

    OfferEntry entry = figuresFrom<OfferEntry>(input);
    AnalysisResults results = figuresFrom<AnalysisResults>(input);
    // Flags take a byte of their own: a float's bytes are no bool.
    results.breakeven.impossible = (input.byte() & 1) != 0;
    results.priceBelowFulfillment = (input.byte() & 1) != 0;
    entry.cardSalesPctSet = (input.byte() & 1) != 0;
    entry.cardPremiumPctSet = (input.byte() & 1) != 0;
    SpaceAdFigures ad = figuresFrom<SpaceAdFigures>(input);
    ad.inquiryAdFlag = (input.byte() & 1) != 0;
    const ScreenState screen{.mailingOption = choiceNamed<MailingOption>(input.figure()),
                             .spaceAdOption = choiceNamed<SpaceAdOption>(input.figure()),
                             .firstResultsShown = (input.byte() & 1) != 0};

    ReportSink sink(destination);
    try {
        writeWholeReport(sink, entry, results, ad, screen,
                         spaceAd ? ReportLayout::SpaceAd : ReportLayout::Mailing, heading,
                         headingTabColumn(heading));
    } catch (const CalculationFailure&) {
        // Nothing of a failed report leaves memory; what was written must still be sound.
    }
    checkReport(sink.bytes(), sink.toPrinter());
    return 0;
}
