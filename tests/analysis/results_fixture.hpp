#pragma once

// Helpers for the mailing results screens: a harness part-way through an analysis,
// and the worked example of the computation.

#include "support/program_harness.hpp"
#include "support/screen_rows.hpp"

#include <string>
#include <vector>

namespace responda::testing {

// As after the main menu: built-in defaults loaded and normalised, the working figures
// reset, the general recovery in force and F1/F2 assigned.
void enterAnalysis(ProgramHarness& h);

// The Quick Check with the built-in defaults: main menu 1, cost 450, price 50.
void typeQuickCheck(ProgramHarness& h);

// 1000 pieces at 450 per thousand, price 50, fulfillment 12.50, collection 5, return
// cost 3, 5 percent unpaid and 4 percent returned, no card premium: solved, then
// evaluated at `responsePct`.
void setWorkedExample(ProgramHarness& h, float responsePct);

} // namespace responda::testing
