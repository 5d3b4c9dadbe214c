#include "defaults/defaults_file.hpp"
#include "engine/normalise_defaults.hpp"
#include "grid/grid_build.hpp"
#include "grid/grid_command_line.hpp"
#include "grid/grid_csv.hpp"
#include "grid/grid_table.hpp"

#include <benchmark/benchmark.h>

namespace responda {
namespace {

// The command line of the speed requirement: 100 prices by 100 responses.
GridRequest hundredByHundred() {
    return readGridCommandLine({"quick", "--cpm", "450", "--price", "20:69.5:0.5", "--response",
                                "0.05:5:0.05", "--csv"})
        .request;
}

OfferDefaults normalisedBuiltIn() {
    OfferDefaults defaults;
    defaults.normalised = normaliseDefaults(builtInDefaults());
    return defaults;
}

// The 100 x 100 grid alone, without the process around it: 100 solves, 10,000
// evaluations and the CSV.
void gridCsv100x100(benchmark::State& state) {
    const GridRequest request = hundredByHundred();
    const OfferDefaults defaults = normalisedBuiltIn();
    for (auto _ : state) {
        std::string csv;
        writeCsv(buildGrid(request, defaults), appendingTo(csv));
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(gridCsv100x100)->Unit(benchmark::kMillisecond);

// The same grid as the table for people, in blocks of 80 columns.
void gridTable100x100(benchmark::State& state) {
    const GridRequest request = hundredByHundred();
    const OfferDefaults defaults = normalisedBuiltIn();
    for (auto _ : state) {
        std::string table;
        writeTable(buildGrid(request, defaults), 80, appendingTo(table));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(gridTable100x100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace responda
