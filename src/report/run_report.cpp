#include "report/run_report.hpp"

#include "console/answers.hpp"
#include "model/codes.hpp"
#include "report/printer_said.hpp"
#include "report/report_heading.hpp"
#include "report/report_layout.hpp"
#include "report/report_sink.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace responda {

namespace {

constexpr int PrinterAnswer = 1;
constexpr int FileAnswer = 2;

constexpr std::string_view PressAnyKey = "       Press any key to continue.";

struct FaultMessage {
    PrinterCondition condition;
    std::string_view firstLine;
    std::string_view secondLine;
};

constexpr FaultMessage printerMessages[] = {
    {PrinterCondition::NotResponding, "Your Printer is not turned on.  Turn it on.", PressAnyKey},
    {PrinterCondition::DeviceFault, "Your Printer is not turned on.  Turn it on.", PressAnyKey},
    {PrinterCondition::OutOfPaper, "Printer is out of paper.  Insert",
     "paper, then press any key to continue."},
};

// 2 is the file, anything from 1 up to 2 the printer, the rest is asked again.
std::optional<ReportDestination> destinationFor(Figure answer) {
    if (answer == FileAnswer) {
        return ReportDestination::File;
    }
    if (answer < PrinterAnswer || answer > FileAnswer) {
        return std::nullopt;
    }
    return ReportDestination::Printer;
}

bool isSpaceAd(const Session& session) {
    return session.screen.menuChoice == MainMenuChoice::SpaceAd;
}

// The whole report in memory: a calculation failure leaves nothing half-sent.
std::string writeReport(Session& session, ReportDestination destination) {
    const OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    ReportSink sink(destination);
    writeWholeReport(sink, entry, results, session.spaceAd, session.screen,
                     isSpaceAd(session) ? ReportLayout::SpaceAd : ReportLayout::Mailing,
                     session.report.heading, session.report.headingTabColumn);
    return sink.bytes();
}

// Two lines below the answer, then a key; the caller asks the destination again.
void acknowledge(Console& console, std::string_view firstLine, std::string_view secondLine) {
    console.printLine(firstLine);
    console.printLine(secondLine);
    (void)console.waitOneKey();
}

// The print queue's own word on the failure, when it gave one, between the two lines.
void acknowledge(Console& console, const PrinterFault& fault) {
    for (const FaultMessage& message : printerMessages) {
        if (message.condition == fault.condition()) {
            console.printLine(message.firstLine);
            if (const std::string said = printerSaidLine(fault.printerSaid()); !said.empty()) {
                console.printLine(said);
            }
            console.printLine(message.secondLine);
            (void)console.waitOneKey();
            return;
        }
    }
}

// " P R I N T I N G" below the answer while the printer has the report, so the screen
// does not look stuck; erased when the printer is done, the cursor back at its start,
// so a message still starts on the row below the answer.
class PrintingNotice {
  public:
    explicit PrintingNotice(Console& console)
        : console_(console), row_(console.screen().row()), column_(console.screen().column()) {
        console_.print(" P R I N T I N G");
        console_.refresh();
    }
    ~PrintingNotice() {
        console_.locate(row_, column_);
        console_.eraseToEndOfRow();
    }
    PrintingNotice(const PrintingNotice&) = delete;
    PrintingNotice& operator=(const PrintingNotice&) = delete;

  private:
    Console& console_;
    int row_;
    int column_;
};

void print(Console& console, PrinterDevice& printer, std::string_view report) {
    const PrintingNotice notice(console);
    printer.print(report);
}

void send(Session& session, ReportDestination destination, std::string_view report) {
    if (destination == ReportDestination::File) {
        session.files.appendWhole(ReportFileName, report);
    } else {
        print(session.console, session.printer, report);
    }
}

// The space ad's results as they stand; the mailing's checks and evaluation go on.
Step backToAnalysis(Session& session) {
    // Back in the analysis, a failure is the general recovery's again.
    session.recovery = Recovery::General;
    return isSpaceAd(session) ? Step::ShowSpaceAdResults : Step::RefreshResultsChecks;
}

} // namespace

Step runReport(Session& session) {
    Console& console = session.console;
    console.clear();
    console.endLine();
    console.printLine("  Enter a report heading or tile of 75 characters or less:");
    session.report.heading = askText(console, "> ");
    session.report.headingTabColumn = headingTabColumn(session.report.heading);
    return Step::AskReportDestination;
}

Step askReportDestination(Session& session) {
    Console& console = session.console;
    session.recovery = Recovery::Report;
    console.endLine();
    console.printLine("  Enter 1 to send report to printer; enter 2 to save to disk.");
    console.printLine("         (Report will be sent to file RS-REPT.TXT)");
    const std::optional<Figure> answer = askNumberOrGoBack(console, "> ");
    // A way out when neither destination works: nothing is written.
    if (!answer) {
        return backToAnalysis(session);
    }
    const std::optional<ReportDestination> destination = destinationFor(*answer);
    if (!destination) {
        return Step::AskReportDestination;
    }
    const std::string report = writeReport(session, *destination);
    try {
        send(session, *destination, report);
    } catch (const PrinterFault& fault) {
        acknowledge(console, fault);
        return Step::AskReportDestination;
    } catch (const PlatformError& failure) {
        acknowledge(console, failure.what(), PressAnyKey);
        return Step::AskReportDestination;
    }
    return backToAnalysis(session);
}

} // namespace responda
