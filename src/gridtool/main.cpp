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

// The table or the chart under its title block.
void writeForPeople(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid,
                    const TextSink& write) {
    const int width = outputWidth(request.width);
    write(renderTitle(request, defaults, width) + "\n");
    if (request.output == GridOutput::Chart) {
        const auto characters = localeIsUtf8() ? ChartCharacters::Unicode : ChartCharacters::Ascii;
        write(renderChart(grid, width, characters));
    } else {
        writeTable(grid, width, write);
    }
}

// Every form as it is made, so that none is held whole: a write that fails part of
// the way leaves what was written.
void writeGrid(const GridRequest& request, const OfferDefaults& defaults) {
    const Grid grid = buildGrid(request, defaults);
    const TextSink write = writeOutput;
    switch (request.output) {
    case GridOutput::Csv:
        writeCsv(grid, write);
        break;
    case GridOutput::Tidy:
        writeTidy(request, defaults, grid, write);
        break;
    case GridOutput::Json:
        writeJson(request, defaults, grid, write);
        break;
    case GridOutput::Table:
    case GridOutput::Chart:
        writeForPeople(request, defaults, grid, write);
        break;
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
