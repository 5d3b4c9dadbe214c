/*
 * Writes text, plain numbers, pictures and tab moves to a fresh report sink, then compares the
 * collected bytes, and in places the column, with exact expected output. The central contrast is
 * that printer output breaks at 80 columns while file output runs on. The heading tests feed
 * headingTabColumn into writeHeadingBlock, so they check the centring sum together with the sink's
 * tab rounding. Because the sink tracks its column across calls, the order of writes within a case
 * determines the expected bytes.
 */
#include "report/report_heading.hpp"
#include "report/report_sink.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST(ReportSink, EveryLineEndsInCarriageReturnAndLineFeed) {
    for (const ReportDestination destination :
         {ReportDestination::Printer, ReportDestination::File}) {
        ReportSink sink(destination);
        sink.writeText("One");
        sink.endLine();
        sink.endLine(); // at column 0: a blank line
        sink.writePlain(2.5f);
        sink.writePicture(" $$#,###.##", 1800.0f);
        sink.endLine();
        // The plain number brings a blank on each side, and the 11-character picture pads 1,800.00
        // with two leading blanks, so three blanks separate the two values.
        EXPECT_EQ(sink.bytes(), "One\r\n\r\n 2.5   $1,800.00\r\n");
        EXPECT_EQ(sink.column(), 0);
    }
}

// Each item after 70 characters: on the printer, then in the file.
struct FitCase {
    const char* name;
    std::string text; // empty for the plain number
    // Read only when text is empty; the text cases leave it at 0.
    float plain;
    std::string printer;
    std::string file;
};

// Ten characters after the first 70 land exactly on 80, so the printer breaks after the item;
// eleven would reach 81, so it breaks before. A plain number's trailing blank counts too:
// "-123456.7 " is ten wide and fits, while " 1.234568E+08 " is fourteen and moves down.
const FitCase fitCases[] = {
    {"TextFillingTheLine", "exactly10!", 0, "exactly10!\r\n", "exactly10!"},
    {"TextOneTooLong", "eleven cha!", 0, "\r\neleven cha!", "eleven cha!"},
    {"PlainFillingTheLine", "", -123456.7f, "-123456.7 \r\n", "-123456.7 "},
    {"PlainTooLong", "", 123456789.0f, "\r\n 1.234568E+08 ", " 1.234568E+08 "},
};

class ReportFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ReportFit, OnlyThePrinterWrapsAnItemThatDoesNotFit) {
    const FitCase& c = GetParam();
    const std::string start(70, 'x');
    ReportSink printer(ReportDestination::Printer);
    ReportSink file(ReportDestination::File);
    for (ReportSink* sink : {&printer, &file}) {
        sink->writeText(start);
        if (c.text.empty()) {
            sink->writePlain(c.plain);
        } else {
            sink->writeText(c.text);
        }
    }
    EXPECT_EQ(printer.bytes(), start + c.printer);
    EXPECT_EQ(file.bytes(), start + c.file);
}

// The name becomes part of the test's name, so each must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Items, ReportFit, ::testing::ValuesIn(fitCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReportSink, APictureIsNeverMovedButItsEightiethCharacterEndsThePrinterLine) {
    ReportSink printer(ReportDestination::Printer);
    printer.writeText(std::string(75, 'x'));
    printer.writePicture(" $$#,###.##", 1800.0f);
    // Five of the picture's eleven characters reach column 80 and the other six follow the break,
    // which leaves the column at 6.
    EXPECT_EQ(printer.bytes(), std::string(75, 'x') + "  $1,\r\n800.00");
    EXPECT_EQ(printer.column(), 6);

    // A line ended by its 80th character and then by the layout leaves a blank line.
    ReportSink full(ReportDestination::Printer);
    full.writeText(std::string(80, 'x'));
    full.endLine();
    EXPECT_EQ(full.bytes(), std::string(80, 'x') + "\r\n\r\n");
}

TEST(ReportSink, AFieldlessPictureIsWrittenThenFails) {
    ReportSink sink(ReportDestination::File);
    // The literal characters are already in the sink when the exception leaves, so a caller that
    // catches it still finds them in the output.
    EXPECT_THROW(sink.writePicture("no field", 1.0f), CalculationFailure);
    EXPECT_EQ(sink.bytes(), "no field");
}

TEST(ReportSink, NextZoneWritesBlanksToTheNextMultipleOfFourteen) {
    struct Case {
        std::size_t column, blanks;
    };
    // A column already on a zone boundary advances a full zone: 14 gets 14 blanks, not none,
    // whereas 39 needs just 3 to reach 42.
    for (const Case c :
         {Case{0, 14}, Case{1, 13}, Case{13, 1}, Case{14, 14}, Case{39, 3}, Case{42, 14}}) {
        ReportSink sink(ReportDestination::File);
        sink.writeText(std::string(c.column, 'x'));
        sink.nextZone();
        EXPECT_EQ(sink.bytes(), std::string(c.column, 'x') + blanks(c.blanks)) << c.column;
    }
}

TEST(ReportSink, TabToRoundsHalfToEvenAndEndsALineAlreadyPastIt) {
    struct Case {
        float column;
        std::size_t blanks;
    };
    // Tab columns count from 1, so the blanks are the rounded target less one: 28.5 and 27.5 both
    // round to 28 and give 27. Targets that round to zero or below act like column 1.
    for (const Case c : {Case{28.5f, 27}, Case{27.5f, 27}, Case{1.5f, 1}, Case{1.0f, 0},
                         Case{0.5f, 0}, Case{-88.5f, 0}}) {
        ReportSink sink(ReportDestination::Printer);
        sink.tabTo(c.column);
        EXPECT_EQ(sink.bytes(), blanks(c.blanks)) << c.column;
    }
    ReportSink past(ReportDestination::File);
    past.writeText("0123456789");
    past.tabTo(5.0f);
    // Ten characters are past column 5, so the tab moves to a new line and writes four blanks
    // there.
    EXPECT_EQ(past.bytes(), "0123456789\r\n    ");
    ReportSink at(ReportDestination::File);
    at.writeText("0123");
    at.tabTo(5.0f);
    EXPECT_EQ(at.bytes(), "0123") << "already at the target column";
}

// Letters beyond ASCII count the columns they take, not their bytes: for the fit rule,
// for the character that fills column 80, and for centring the heading.
TEST(ReportSink, CharactersCountTheColumnsTheyTakeNotTheirBytes) {
    testing::Utf8Locale utf8;
    const std::string start(70, 'x');
    ReportSink fits(ReportDestination::Printer);
    fits.writeText(start);
    // Ten letters take ten columns but twenty UTF-8 bytes; counting bytes would give 90 and put
    // the break before them.
    fits.writeText("éééééééééé");
    EXPECT_EQ(fits.bytes(), start + "éééééééééé\r\n");

    ReportSink crosses(ReportDestination::Printer);
    crosses.writeText(std::string(79, 'x'));
    // The wide character needs two columns and just one is left, so the break comes before it
    // instead of splitting it; with the digit, the new line then stands at column 3.
    crosses.writePicture("日#", 5.0f);
    EXPECT_EQ(crosses.bytes(), std::string(79, 'x') + "\r\n日5");
    EXPECT_EQ(crosses.column(), 3);

    const std::string heading = "Café Noël";
    ReportSink file(ReportDestination::File);
    // Nine columns wide, the heading tabs to 39 - 4.5 = 34.5, which rounds to 34 and gives 33
    // blanks.
    writeHeadingBlock(file, heading, headingTabColumn(heading));
    EXPECT_EQ(file.bytes(), "\r\n\r\n" + blanks(33) + heading + "\r\n\r\n");

    std::string wide; // 40 characters, 80 columns: it fills the printer's line
    for (int i = 0; i < 40; ++i) {
        wide += "日";
    }
    ReportSink printer(ReportDestination::Printer);
    writeHeadingBlock(printer, wide, headingTabColumn(wide));
    // The full line has already broken by itself, so the two line ends after the heading leave two
    // blank lines instead of one.
    EXPECT_EQ(printer.bytes(), "\r\n\r\n" + wide + "\r\n\r\n\r\n");
}

TEST(ReportHeading, CentresTheHeadingOnColumnThirtyNine) {
    struct Case {
        std::size_t length, leadingBlanks;
    };
    // The expected blanks follow from 39 less half the length: 21 gives 28.5 and 23 gives 27.5,
    // both rounding to column 28. From 76 on, the target is column 1 or lower, so the heading
    // starts at the left edge.
    for (const Case c : {Case{0, 38}, Case{20, 28}, Case{21, 27}, Case{23, 27}, Case{75, 1},
                         Case{76, 0}, Case{77, 0}, Case{255, 0}}) {
        const std::string heading(c.length, 'H');
        ReportSink sink(ReportDestination::File);
        writeHeadingBlock(sink, heading, headingTabColumn(heading));
        EXPECT_EQ(sink.bytes(), "\r\n\r\n" + blanks(c.leadingBlanks) + heading + "\r\n\r\n")
            << c.length;
    }
}

TEST(ReportHeading, ALongHeadingRunsOnToTheNextPrinterLine) {
    const std::string heading(100, 'H');
    ReportSink sink(ReportDestination::Printer);
    writeHeadingBlock(sink, heading, headingTabColumn(heading));
    EXPECT_EQ(sink.bytes(),
              "\r\n\r\n" + std::string(80, 'H') + "\r\n" + std::string(20, 'H') + "\r\n\r\n");
}

} // namespace
} // namespace responda
