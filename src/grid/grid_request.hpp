#pragma once

// What one run of responda-grid is asked for, as the command line states it.

#include "offer_cli/offer_options.hpp"

#include <string>
#include <vector>

namespace responda {

enum class GridFigure { Profit, Roi, PerOrder, CostPerOrder, ProfitPerThousand };
enum class GridOutput { Table, Csv, Tidy, Json, Chart };
// The offer figure the columns run across; the other one is fixed.
enum class GridColumns { Price, Cost };

struct GridRequest {
    OfferReading offer; // the analysis, its defaults and every offer figure but the two below
    GridFigure figure = GridFigure::Profit;
    GridOutput output = GridOutput::Table;
    GridColumns columns = GridColumns::Price;
    ListedValue fixed;               // the cost per thousand or of space, or the price
    std::vector<ListedValue> across; // the columns' values of the other figure
    std::vector<ListedValue> rows;   // responses in percent, or numbers of orders
    int width = 0;                   // --width, or 0 for the output's own
};

} // namespace responda
