#pragma once

// The space ad's loop: how many orders came in, and what the ad earned or lost at that
// number.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step askOrdersReceived(Session& session);
Step evaluateSpaceAdResults(Session& session);
Step showSpaceAdResults(Session& session);

// The results' lines from row 3, column 2, drawn from the figures as they stand.
void printSpaceAdResults(LineSink& out, const OfferEntry& entry, const AnalysisResults& results,
                         const SpaceAdFigures& ad, const ScreenState& screen);

} // namespace responda
