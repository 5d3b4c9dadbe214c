#include "report/mailing_report.hpp"
#include "report/report_heading.hpp"
#include "report/report_sink.hpp"
#include "support/program_harness.hpp"

#include <benchmark/benchmark.h>

namespace responda::testing {
namespace {

// The mailing report of a Quick Check of 100000 pieces at 450 per thousand and 50,
// evaluated at 2 percent, built in memory for one destination.
void mailingReportInMemory(benchmark::State& state, ReportDestination destination) {
    ProgramHarness h;
    h.keys.line("1").line("450").line("50").line("2");
    h.run();
    const std::string heading = "Spring catalog test";
    const Figure column = headingTabColumn(heading);
    for (auto _ : state) {
        ReportSink sink(destination);
        writeHeadingBlock(sink, heading, column);
        prepareMailingReport(h.session.entry, h.session.results, h.session.screen, destination);
        writeMailingReport(sink, h.session.entry, h.session.results, h.session.screen);
        benchmark::DoNotOptimize(sink.bytes().data());
    }
}

void mailingReportForThePrinter(benchmark::State& state) {
    mailingReportInMemory(state, ReportDestination::Printer);
}
BENCHMARK(mailingReportForThePrinter);

void mailingReportForTheFile(benchmark::State& state) {
    mailingReportInMemory(state, ReportDestination::File);
}
BENCHMARK(mailingReportForTheFile);

} // namespace
} // namespace responda::testing
