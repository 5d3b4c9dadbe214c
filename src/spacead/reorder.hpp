#pragma once

// Reorder analysis: what the ad's paid customers bring on later reorders, added to the
// ad's own result.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

// Asks the reorder dollars, computes, and shows the results with the reorder lines.
Step reorderAnalysis(Session& session);

// Under the results: the reorder income, its profit, and what is left of the loss or
// what the group has earned.
void printReorderLines(LineSink& out, const ReorderFigures& reorder, const Evaluation& ad);

} // namespace responda
