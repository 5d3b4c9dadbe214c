#pragma once

// What one run of responda-grid is asked for, as the command line states it.

#include "grid/grid_values.hpp"
#include "model/default_values.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace responda {

enum class GridAnalysis { QuickCheck, SpaceAd };
enum class GridFigure { Profit, Roi, PerOrder };
enum class GridOutput { Table, Csv, Chart };
// The offer figure the columns run across; the other one is fixed.
enum class GridColumns { Price, Cost };

// Where the eleven defaults come from, before any is overridden.
enum class DefaultsSource {
    CurrentFolder, // RSP.INI when it holds values, else the built-in averages
    NamedFile,
    BuiltIn,
};

// One of the eleven defaults given on the command line, as typed in the questionnaire.
struct DefaultOverride {
    Figure DefaultValues::*field;
    float value;
};

struct GridRequest {
    GridAnalysis analysis = GridAnalysis::QuickCheck;
    GridFigure figure = GridFigure::Profit;
    GridOutput output = GridOutput::Table;
    GridColumns columns = GridColumns::Price;
    GridValue fixed;               // the cost per thousand or of space, or the price
    std::vector<GridValue> across; // the columns' values of the other figure
    std::vector<GridValue> rows;   // responses in percent, or numbers of orders
    DefaultsSource defaultsSource = DefaultsSource::CurrentFolder;
    std::string defaultsFile; // with NamedFile
    std::vector<DefaultOverride> overrides;
    // The ad's own rates (a space ad starts at 0 for both).
    float adUnpaidPct = 0.0f;
    float adReturnPct = 0.0f;
    bool adUnpaidGiven = false;
    bool adReturnGiven = false;
};

} // namespace responda
