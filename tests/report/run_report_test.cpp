/*
 * Runs the program on scripted answers and checks what its report option asks, writes and shows.
 * Apart from a direct check of printerSaidLine, a test brings a ProgramHarness to the results with
 * quickCheck, types the report answers and then reads the screen rows, the file contents, the
 * printer and the session. run() gives false when the script is used up while the program still
 * waits, so a run can stop at a prompt and go on later from a named Step. Expected report texts
 * come from a second harness, through savedReport and printedReport.
 */
#include "report/printer_said.hpp"
#include "report/report_script.hpp"
#include "report/report_sink.hpp"
#include "support/case_name.hpp"
#include "support/screen_rows.hpp"
#include "support/utf8_locale.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace responda::testing {
namespace {

const std::string HeadingQuestion = "  Enter a report heading or tile of 75 characters or less:";
const std::string DestinationQuestion =
    "  Enter 1 to send report to printer; enter 2 to save to disk.";
const std::string FileNote = "         (Report will be sent to file RS-REPT.TXT)";
const std::string PressAnyKey = "       Press any key to continue.";
const std::string Earlier = "an earlier report\r\n";

// A Quick Check of 100000 pieces at 450 per thousand and 50 a piece, at its first results.
void quickCheck(ProgramHarness& h) {
    answer(h, {"1", "450", "50"});
}

// The report of the analysis above under a heading, as the destination receives it.
std::string quickCheckReport(const std::string& heading, std::string_view destination) {
    // A harness of its own keeps this file and paper apart from the caller's. The text is whatever
    // the program itself produces, so equality with it shows that a path adds and loses nothing;
    // it does not pin the layout.
    ProgramHarness h;
    quickCheck(h);
    askForReport(h, heading, destination);
    h.run();
    return reportReceived(h, destination);
}

std::string savedReport(const std::string& heading) {
    return quickCheckReport(heading, "2");
}

std::string printedReport(const std::string& heading) {
    return quickCheckReport(heading, PrinterAnswer);
}

// Compares whole rows, numbered from 1, so a row that merely contains the text does not count.
bool showsRow(const ProgramHarness& h, const std::string& text) {
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        if (h.row(row) == ProgramHarness::full(text)) {
            return true;
        }
    }
    return false;
}

TEST(RunReport, AsksTheHeadingThenTheDestinationOnAClearedScreen) {
    ProgramHarness h;
    quickCheck(h);
    // The empty answer leaves the results for the options menu, and 12 picks the report there. The
    // destination stays unanswered, so the run stops with both questions on the screen.
    answer(h, {"", "12", "Spring test"});
    EXPECT_FALSE(h.run());
    // These rows explain the numbers used further down: the destination prompt stands on row 7, so
    // its answer is found there and whatever follows starts on row 8.
    expectRows(h, 1,
               {"", HeadingQuestion, "> Spring test", "", DestinationQuestion, FileNote, "> ", ""});
    EXPECT_EQ(h.session.recovery, Recovery::Report);
}

TEST(RunReport, SavingAppendsTheReportAndShowsTheResultsAgain) {
    ProgramHarness h;
    quickCheck(h);
    h.files.contents[ReportFile].assign(Earlier.begin(), Earlier.end());
    askForReport(h, "Spring test", "2");
    EXPECT_FALSE(h.run());
    const std::string report = h.files.text(ReportFile);
    // An ASSERT, because the substr at Earlier.size() below throws if the file is shorter than
    // that.
    ASSERT_GT(report.size(), Earlier.size());
    EXPECT_EQ(report.substr(0, Earlier.size()), Earlier) << "never truncated";
    EXPECT_EQ(report.substr(Earlier.size(), 4), "\r\n\r\n");
    EXPECT_EQ(h.printer.reports, 0);
    EXPECT_EQ(h.session.recovery, Recovery::General);
    EXPECT_EQ(h.row(1).substr(0, 16), " Number mailed: ") << "the results from the top";
    EXPECT_TRUE(showsRow(h, ResponsePromptLine2));
}

TEST(RunReport, TwoSavesAppendTwoCompleteReports) {
    ProgramHarness h;
    quickCheck(h);
    askForReport(h, "First", "2");
    // Typed in the same script, so these answers meet the right prompts only if the first save has
    // gone back to the results.
    askForReport(h, "Second", "2");
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.files.text(ReportFile), savedReport("First") + savedReport("Second"));
    EXPECT_EQ(h.files.appends, 2);
}

TEST(RunReport, PrintingHandsTheWholeReportToThePrinter) {
    ProgramHarness h;
    quickCheck(h);
    askForReport(h, "Spring test", "1");
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.printer.reports, 1);
    EXPECT_EQ(h.printer.paper, printedReport("Spring test"));
    EXPECT_NE(h.printer.paper, savedReport("Spring test")) << "the printer has its own layout";
    EXPECT_EQ(h.files.contents.count(ReportFile), 0u);
    EXPECT_TRUE(showsRow(h, ResponsePromptLine2));
}

struct DestinationCase {
    const char* answer;
    std::optional<ReportDestination> destination; // none: asked again
};

class Destination : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(Destination, TwoIsTheFileOneUpToTwoThePrinterElseAskedAgain) {
    const DestinationCase& c = GetParam();
    ProgramHarness h;
    quickCheck(h);
    askForReport(h, "Head", c.answer);
    EXPECT_FALSE(h.run());
    // An empty optional equals neither destination, so for the answers that are asked again both
    // lines expect 0.
    EXPECT_EQ(h.files.appends, c.destination == ReportDestination::File ? 1 : 0);
    EXPECT_EQ(h.printer.reports, c.destination == ReportDestination::Printer ? 1 : 0);
    if (!c.destination) {
        // Below the answer, without a message or a cleared screen.
        expectRows(h, 7, {std::string("> ") + c.answer, "", DestinationQuestion, FileNote, "> "});
    }
}

// The number decides, not its spelling: 2.0 saves like 2. From 1 up to but not including 2 it
// prints, as 1.5 shows; 0.5 and 2.5 lie outside and are asked again, as is an empty answer.
// caseName is needed because gtest takes no dots or minus signs in test names.
INSTANTIATE_TEST_SUITE_P(
    Answers, Destination,
    ::testing::Values(DestinationCase{"2", ReportDestination::File},
                      DestinationCase{"2.0", ReportDestination::File},
                      DestinationCase{"1", ReportDestination::Printer},
                      DestinationCase{"1.5", ReportDestination::Printer},
                      DestinationCase{"0", std::nullopt}, DestinationCase{"", std::nullopt},
                      DestinationCase{"0.5", std::nullopt}, DestinationCase{"2.5", std::nullopt},
                      DestinationCase{"3", std::nullopt}, DestinationCase{"-1", std::nullopt}),
    [](const auto& testCase) { return "Typed" + caseName(testCase.param.answer); });

// Text that is not a number gets a message and a bare prompt, whereas a number out of range gets
// the question and file note again without a message.
TEST(RunReport, TextAtTheDestinationIsRefusedAndAskedAtTheSamePrompt) {
    ProgramHarness h;
    quickCheck(h);
    askForReport(h, "Head", "two");
    EXPECT_FALSE(h.run());
    expectRows(h, 7, {"> two", "", "Redo from start", "> "});
}

TEST(RunReport, TheHeadingIsTakenAsAskTextReturnsItAndCentred) {
    struct Case {
        std::vector<std::string> typed; // the answers at the heading prompt
        std::string heading;
        // This is 38 less half the length of the heading: 14 characters give 38 - 7 = 31, 6 give
        // 35, and an empty heading keeps all 38.
        std::size_t leadingBlanks;
    };
    // Quotes let a comma through and are not part of the heading. Without them the comma gets the
    // line refused, so the second case needs two answers.
    const Case cases[] = {
        {{"\"Spring, summer\""}, "Spring, summer", 31},
        {{"Spring, summer", "Spring"}, "Spring", 35}, // refused, then typed again
        {{""}, "", 38},
    };
    for (const Case& c : cases) {
        ProgramHarness h;
        quickCheck(h);
        answer(h, {"", "12"});
        for (const std::string& typed : c.typed) {
            h.keys.line(typed);
        }
        h.keys.line("2");
        EXPECT_FALSE(h.run());
        EXPECT_EQ(h.session.report.heading, c.heading);
        const std::string block =
            "\r\n\r\n" + std::string(c.leadingBlanks, ' ') + c.heading + "\r\n\r\n";
        EXPECT_EQ(h.files.text(ReportFile).substr(0, block.size()), block);
    }
}

// Typed in a UTF-8 terminal, the heading reaches the file and the printer in UTF-8,
// centred by the columns it takes.
TEST(RunReport, AHeadingBeyondAsciiReachesBothDestinationsAsTyped) {
    Utf8Locale utf8;
    // The heading takes 14 columns, two for each of its last two characters, hence 31 blanks as
    // for "Spring, summer". Counted by its 12 characters it would get 32, by its 18 bytes 29.
    const std::string block = "\r\n\r\n" + std::string(31, ' ') + "Café Noël 日本\r\n\r\n";
    EXPECT_EQ(savedReport("Café Noël 日本").substr(0, block.size()), block);
    EXPECT_EQ(printedReport("Café Noël 日本").substr(0, block.size()), block);
}

TEST(RunReport, FunctionKeysAtTheHeadingGiveTheirTexts) {
    const std::pair<Key::Kind, std::string> cases[] = {{Key::Kind::F1, "*"}, {Key::Kind::F2, "[]"}};
    for (const auto& [key, heading] : cases) {
        ProgramHarness h;
        quickCheck(h);
        answer(h, {"", "12"});
        // No Enter follows the function key: it gives its text and ends the answer, so the 2
        // already belongs to the destination. F1 is an ordinary heading here, not the way out that
        // it is at the destination.
        h.keys.press(key).line("2");
        EXPECT_FALSE(h.run());
        EXPECT_EQ(h.session.report.heading, heading);
        EXPECT_EQ(h.files.appends, 1);
    }
}

struct FaultCase {
    const char* name;
    void (*inject)(ProgramHarness&);
    std::string firstLine, secondLine;
};

// The table copies PressAnyKey during static initialisation, which follows the order of
// definition, so that constant has to stay above it.
const FaultCase faultCases[] = {
    {"ReadOnlyFile", [](ProgramHarness& h) { h.files.readOnly.insert(ReportFile); },
     "Permission denied", PressAnyKey},
    {"FolderOrNameUnusable", [](ProgramHarness& h) { h.files.unopenable.insert(ReportFile); },
     "Path not found", PressAnyKey},
    {"DiskFull",
     [](ProgramHarness& h) { h.files.appendFailures[ReportFile] = "No space left on device"; },
     "No space left on device", PressAnyKey},
};

class ReportFileFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReportFileFault, ShowsTheFailureKeepsFileAndAsksAgain) {
    const FaultCase& c = GetParam();
    ProgramHarness h;
    quickCheck(h);
    h.files.contents[ReportFile].assign(Earlier.begin(), Earlier.end());
    c.inject(h);
    askForReport(h, "Head", "2");
    h.keys.key(Key::character('x'));
    EXPECT_FALSE(h.run());
    expectRows(h, 7, {"> 2", c.firstLine, c.secondLine, "", DestinationQuestion, FileNote, "> "});
    // This covers the failed append too: no part of the new report may be left after the earlier
    // text.
    EXPECT_EQ(h.files.text(ReportFile), Earlier);
    EXPECT_EQ(h.session.recovery, Recovery::Report);

    // The printer still takes the report.
    h.keys.line("1");
    // Goes on at the prompt where the first run ran out of keys. The heading is not typed again,
    // so the printed text shows that the session kept it.
    EXPECT_FALSE(h.run(Step::AskReportDestination));
    EXPECT_EQ(h.printer.paper, printedReport("Head"));
    EXPECT_EQ(h.files.text(ReportFile), Earlier);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReportFileFault, ::testing::ValuesIn(faultCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct PrinterCase {
    const char* name;
    void (*inject)(FakePrinter&);
    std::string firstLine, secondLine;
};

const std::string NotOn = "Your Printer is not turned on.  Turn it on.";

// Two conditions share the NotOn line, so that constant must be defined first. The out-of-paper
// message asks for a key in its own second line and therefore does without PressAnyKey.
const PrinterCase printerCases[] = {
    {"NotResponding", [](FakePrinter& p) { p.failWith(PrinterCondition::NotResponding); }, NotOn,
     PressAnyKey},
    {"DeviceFault", [](FakePrinter& p) { p.failWith(PrinterCondition::DeviceFault); }, NotOn,
     PressAnyKey},
    {"OutOfPaperHalfWay", [](FakePrinter& p) { p.failWith(PrinterCondition::OutOfPaper, 300); },
     "Printer is out of paper.  Insert", "paper, then press any key to continue."},
    {"NoPermission", [](FakePrinter& p) { p.failWith("Permission denied"); }, "Permission denied",
     PressAnyKey},
};

class PrinterFaultAnswer : public ::testing::TestWithParam<PrinterCase> {};

TEST_P(PrinterFaultAnswer, ShowsItsLinesThenAsksDestinationAgain) {
    const PrinterCase& c = GetParam();
    ProgramHarness h;
    quickCheck(h);
    c.inject(h.printer);
    askForReport(h, "Head", "1");
    // F1 counts as any other key at this pause: it ends the message and does not leave the report.
    h.keys.key(Key::of(Key::Kind::F1));
    EXPECT_FALSE(h.run());
    expectRows(h, 7, {"> 1", c.firstLine, c.secondLine, "", DestinationQuestion, FileNote, "> "});
    const std::string partial = h.printer.paper;

    // Saved instead, the report is whole from its heading; printed again, too.
    answer(h, {"2"});
    askForReport(h, "Head", "1");
    // The 2 answers the open prompt, then a complete new request prints from the results. Nothing
    // resets the printer in between, so the test relies on FakePrinter failing once. What was
    // printed before the fault stays on the paper, ahead of the new report.
    EXPECT_FALSE(h.run(Step::AskReportDestination));
    EXPECT_EQ(h.files.text(ReportFile), savedReport("Head"));
    EXPECT_EQ(h.printer.paper, partial + printedReport("Head"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrinterFaultAnswer, ::testing::ValuesIn(printerCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A printer that notes what the terminal showed while it had the report, then fails as
// told, if at all.
class WatchedPrinter : public PrinterDevice {
  public:
    // Counts the report and reads the screen before it throws, so a failing print leaves its
    // evidence as well.
    void print(std::string_view) override {
        ++reports;
        rowWhilePrinting = terminal->lastShown.rowText(8);
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    // The harness is built with this printer, so the pointer can be set only afterwards, and must
    // be set before the first print.
    const CountingTerminal* terminal = nullptr;
    std::exception_ptr failure;
    std::string rowWhilePrinting;
    int reports = 0;
};

// The notice stands on the row below the answer while the printer has the report, and
// is gone once it is done: a message starts on that row, in its place.
TEST(RunReport, PrintingShowsItsNoticeBelowTheAnswerUntilThePrinterIsDone) {
    const std::string Said =
        std::string("lp: \x1b[31mno default\tdestination") + std::string(80, '!') + "\nsecond line";
    // The escape and tab characters go without a blank in their place, but the rest of the escape
    // sequence stays as text. That makes 29 characters, and 50 of the 80 exclamation marks fill
    // the line to 79.
    const std::string SaidShown = "lp: [31mno defaultdestination" + std::string(50, '!');
    struct Case {
        std::exception_ptr failure;
        std::vector<std::string> rowsFrom8;
    };
    const Case cases[] = {
        {std::make_exception_ptr(PrinterFault(PrinterCondition::NotResponding, Said)),
         {NotOn, SaidShown, PressAnyKey, "", DestinationQuestion}},
        {std::make_exception_ptr(PrinterFault(PrinterCondition::DeviceFault)),
         {NotOn, PressAnyKey, "", DestinationQuestion}},
        {std::make_exception_ptr(PlatformError("No such device")),
         {"No such device", PressAnyKey, "", DestinationQuestion}},
    };
    for (const Case& c : cases) {
        WatchedPrinter printer;
        ProgramHarness h(printer);
        h.terminal.keepLastShown = true;
        printer.terminal = &h.terminal;
        printer.failure = c.failure;
        quickCheck(h);
        askForReport(h, "Head", "1");
        h.keys.key(Key::character('x'));
        EXPECT_FALSE(h.run());
        EXPECT_EQ(printer.reports, 1);
        EXPECT_EQ(printer.rowWhilePrinting, ProgramHarness::full(" P R I N T I N G"));
        expectRows(h, 7, std::vector<std::string>{"> 1"} + c.rowsFrom8);
    }
}

TEST(PrinterSaidLine, TheFirstLineWithoutControlCharactersInAtMost79) {
    // Control characters are removed before the length is counted: 80 bells and a b give just the
    // b. An empty first line gives an empty result; the second line is not used in its place.
    const std::pair<std::string, std::string> cases[] = {
        {"lp: Error - no default destination available.\nmore\n",
         "lp: Error - no default destination available."},
        {"\r\tscheduler\x7f not\x01 running\r\n", "scheduler not running"},
        {std::string(100, 'a'), std::string(79, 'a')},
        {std::string(80, '\a') + "b", "b"},
        {"\nsecond line only", ""},
        {"", ""},
    };
    for (const auto& [said, line] : cases) {
        EXPECT_EQ(printerSaidLine(said), line) << said;
    }
}

// With no printer and a report file that keeps failing, F1 is the way back, at the first
// asking as after a fault: nothing is written and the results come back.
TEST(RunReport, FOneAtTheDestinationLeavesTheReportWithNothingWritten) {
    // Here x stands for one key at a pause. The second script fails at the file, then at the
    // printer, and leaves with a typed asterisk, the text that F1 gives at the heading; the blanks
    // around it do no harm.
    const std::vector<std::vector<std::string_view>> cases = {
        {"F1"},
        {"2", "x", "1", "x", " * "},
    };
    for (const auto& typed : cases) {
        ProgramHarness h;
        quickCheck(h);
        h.files.readOnly.insert(ReportFile);
        h.printer.failWith(PrinterCondition::NotResponding);
        answer(h, {"", "12", "Head"});
        for (std::string_view key : typed) {
            if (key == "x") {
                h.keys.key(Key::character('x'));
            } else {
                answer(h, {key});
            }
        }
        EXPECT_FALSE(h.run());
        EXPECT_EQ(h.files.contents.count(ReportFile), 0u);
        EXPECT_EQ(h.printer.paper, "");
        EXPECT_EQ(h.session.recovery, Recovery::General);
        EXPECT_EQ(h.row(1).substr(0, 16), " Number mailed: ") << "the results from the top";
        EXPECT_TRUE(showsRow(h, ResponsePromptLine2));
    }
}

TEST(RunReport, ACalculationFailureInTheLayoutSendsNothingAndShowsTheErrorScreen) {
    ProgramHarness h;
    quickCheck(h);
    EXPECT_FALSE(h.run());
    // Every initial order unpaid or returned: the gross sales have no value.
    OfferEntry& entry = h.session.entry;
    AnalysisResults& results = h.session.results;
    entry.unpaidRatePct = 60;
    entry.returnRatePct = 40;
    // With 60 percent unpaid and 40 returned, 0 percent is paid. The result is set by hand to
    // match, since the report is laid out from the stored results.
    results.paidRatePct = 0;
    askForReport(h, "Head", "2");
    EXPECT_FALSE(h.run(Step::ResponsePrompt));
    // The layout fails before the file is touched, so there is no entry at all, not even an empty
    // one.
    EXPECT_EQ(h.files.contents.count(ReportFile), 0u);
    EXPECT_EQ(h.row(15),
              ProgramHarness::full(std::string(24, ' ') + "   Hit any key to restart RESPONDA"))
        << "the script ends at its key";
}

} // namespace
} // namespace responda::testing
