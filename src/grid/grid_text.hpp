#pragma once

// How one figure of a grid reads: plain decimals for the CSV, the screens' own pictures
// for people.

#include "core/decimal_digits.hpp"
#include "grid/grid.hpp"
#include "offer_cli/fitted_picture.hpp"

#include <string>

namespace responda {

// A cell of the CSV: money to the cent, R.O.I. to three decimals.
std::string csvCell(GridFigure figure, float value);
// The breakeven of the CSV: the response to four decimals or the orders; "none"
// where the results screen states none, "error" where the arithmetic failed.
std::string csvBreakeven(OfferAnalysis analysis, const ColumnBreakeven& breakeven);

// A cell for people, through the picture the analysis's screen uses for that figure;
// a loss in brackets, as the screens show it.
std::string shownCell(OfferAnalysis analysis, GridFigure figure, float value);
// A column's value as its heading: the price or cost in dollars.
std::string shownHeading(OfferAnalysis analysis, GridColumns across, float value);
// The breakeven for people: the response in percent or the orders, or a short word
// that the notes under the table explain.
std::string shownBreakeven(OfferAnalysis analysis, const ColumnBreakeven& breakeven);
// What a word of shownBreakeven means, for the notes; empty for a figure.
std::string breakevenNote(OfferAnalysis analysis, BreakevenCase state);

} // namespace responda
