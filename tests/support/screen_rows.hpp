#pragma once

// Whole-row comparisons of the screen, and the rows many screens share.

#include "support/console_harness.hpp"

#include <string>
#include <vector>

namespace responda::testing {

// The main menu's title row.
inline const std::string MenuTitle = std::string(32, ' ') + "R E S P O N D A";
// The two rows of the response prompt under every mailing results screen.
inline const std::string ResponsePromptLine1 =
    "  Enter response rate  -- OR --  Press F2 to use last calculated response.";
inline const std::string ResponsePromptLine2 =
    "                For options menu, just press enter <cr>.";

// Every row from `firstRow` on against the texts given, each padded to a full row.
void expectRows(const ConsoleHarness& h, int firstRow, const std::vector<std::string>& expected);
// The same from the first row.
void expectRows(const ConsoleHarness& h, const std::vector<std::string>& expected);
// All 25 rows: those not given are expected blank.
void expectScreen(const ConsoleHarness& h, const std::vector<std::string>& expected);

} // namespace responda::testing
