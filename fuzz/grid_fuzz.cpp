// Arbitrary bytes as responda-grid's arguments, one a line, and as one list: the
// command line is refused with a UsageError or read whole, a list's values read
// back as typed, and a grid that is read is built and drawn in every form.

#include "defaults/defaults_file.hpp"
#include "grid/grid_build.hpp"
#include "grid/grid_chart.hpp"
#include "grid/grid_command_line.hpp"
#include "grid/grid_csv.hpp"
#include "grid/grid_long_form.hpp"
#include "grid/grid_table.hpp"
#include "grid/grid_title.hpp"

#include "fuzz_arguments.hpp"
#include "fuzz_require.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace responda;

// Grids larger than this are read but not built, to keep each run short.
constexpr std::size_t MostCellsBuilt = 400;

void checkList(std::string_view list) {
    try {
        const std::vector<ListedValue> values = parseValueList(list, "--price");
        require(!values.empty() && values.size() <= MostValuesInAList);
        for (const ListedValue& value : values) {
            const ListedValue again = parseSingleValue(value.text, "--price");
            require(again.text == value.text && again.value == value.value);
        }
    } catch (const UsageError&) {
    }
}

void drawEveryForm(GridRequest request) {
    request.offer.defaultsAsked = DefaultsSource::BuiltIn; // no file read while fuzzing
    OfferDefaults defaults;
    try {
        defaults = loadOfferDefaults(request.offer);
    } catch (const UsageError&) {
        return; // the program refuses such overrides
    }
    const Grid grid = buildGrid(request, defaults);
    std::string csv;
    writeCsv(grid, appendingTo(csv));
    require(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) ==
            request.rows.size() + 2);
    std::string table;
    writeTable(grid, 80, appendingTo(table));
    require(!table.empty());
    require(!renderTitle(request, defaults, 80).empty());
    std::string tidy;
    writeTidy(request, defaults, grid, appendingTo(tidy));
    require(!tidy.empty());
    std::string json;
    writeJson(request, defaults, grid, appendingTo(json));
    require(json.starts_with("{\n") && json.ends_with("\n}\n"));
    if (grid.columns.size() <= ChartMarkers.size()) {
        require(!renderChart(grid, 80, ChartCharacters::Unicode).empty());
        require(!renderChart(grid, 20, ChartCharacters::Ascii).empty());
    }
}

void checkCommandLine(std::string_view input) {
    try {
        const CommandLineOutcome outcome = readGridCommandLine(argumentsOf(input));
        if (outcome.kind != CommandLineOutcome::Kind::Run) {
            require(!outcome.text.empty());
            return;
        }
        const GridRequest& request = outcome.request;
        require(!request.rows.empty() && !request.across.empty());
        for (const ListedValue& row : request.rows) {
            require(row.value > 0.0f);
        }
        if (request.rows.size() * request.across.size() <= MostCellsBuilt) {
            drawEveryForm(request);
        }
    } catch (const UsageError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkList(input);
    checkCommandLine(input);
    return 0;
}
