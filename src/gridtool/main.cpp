// responda-grid: the profit of an offer across responses and prices, printed on
// standard output. It reads the defaults and writes no file.

#include "grid/grid_build.hpp"
#include "grid/grid_chart.hpp"
#include "grid/grid_command_line.hpp"
#include "grid/grid_csv.hpp"
#include "grid/grid_long_form.hpp"
#include "grid/grid_table.hpp"
#include "grid/grid_title.hpp"
#include "gridtool/output_device.hpp"
#include "offer_cli/companion_streams.hpp"
#include "offer_cli/offer_defaults.hpp"

#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace responda;

constexpr std::string_view ProgramName = "responda-grid";

std::string render(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid) {
    switch (request.output) {
    case GridOutput::Csv:
        return renderCsv(grid);
    case GridOutput::Tidy:
        return renderTidy(request, defaults, grid);
    case GridOutput::Json:
    case GridOutput::Table:
    case GridOutput::Chart:
        break;
    }
    const int width = outputWidth(request.width);
    const std::string title = renderTitle(request, defaults, width);
    if (request.output == GridOutput::Chart) {
        const auto characters = localeIsUtf8() ? ChartCharacters::Unicode : ChartCharacters::Ascii;
        return title + "\n" + renderChart(grid, width, characters);
    }
    return title + "\n" + renderTable(grid, width);
}

// Every form but JSON at once, so that a failure leaves nothing half written on
// standard output; JSON, the largest by far, as it is made.
void writeGrid(const GridRequest& request, const OfferDefaults& defaults) {
    const Grid grid = buildGrid(request, defaults);
    if (request.output == GridOutput::Json) {
        writeJson(request, defaults, grid, writeOutput);
    } else {
        writeOutput(render(request, defaults, grid));
    }
    finishOutput();
}

// Memory held back for when it runs out. The JSON document frees its parts with
// allocations of its own, in a destructor that may not throw: the first time memory
// runs out, one reserve goes and the allocation is tried again; the second time,
// the other goes and the failure is thrown, leaving room for the unwinding.
constexpr std::size_t ReserveBytes = 4 << 20;
char* retryReserve = nullptr;
char* unwindReserve = nullptr;

void releaseReserve() {
    if (retryReserve != nullptr) {
        delete[] retryReserve;
        retryReserve = nullptr;
        return;
    }
    delete[] unwindReserve;
    unwindReserve = nullptr;
    throw std::bad_alloc();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    retryReserve = new (std::nothrow) char[ReserveBytes];
    unwindReserve = new (std::nothrow) char[ReserveBytes];
    std::set_new_handler(releaseReserve);
    try {
        const CommandLineOutcome outcome = readGridCommandLine(arguments);
        if (outcome.kind != CommandLineOutcome::Kind::Run) {
            writeOutput(outcome.text);
            finishOutput();
            return 0;
        }
        const OfferDefaults defaults = loadOfferDefaults(outcome.request.offer);
        warnOfDefaults(ProgramName, defaults);
        writeGrid(outcome.request, defaults);
        return 0;
    } catch (const UsageError& problem) {
        return complain(ProgramName, problem.what(), UsageStatus);
    } catch (const DefaultsFileProblem& problem) {
        return complain(ProgramName, problem.what(), FailureStatus);
    } catch (const OutputFailure& failure) {
        return complain(ProgramName, failure.what(), FailureStatus);
    } catch (const std::bad_alloc&) {
        return complain(ProgramName, "out of memory: ask for fewer rows or columns", FailureStatus);
    }
}
