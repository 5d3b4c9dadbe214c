#pragma once

// Main-menu choice 3: the cost of space and the selling price, then the orders needed
// to break even, or an ad that seeks inquiries.

#include "model/step.hpp"
#include "session/session.hpp"

namespace responda {

Step spaceAdAnalysis(Session& session);
Step showSpaceAdFirstScreen(Session& session);
// Also the recomputation of an inquiry ad: the placeholder price and cost again.
Step setUpInquiryAd(Session& session);

// The first screen's lines from row 3, drawn from the figures as solved.
void printSpaceAdFirstScreen(LineSink& out, const OfferEntry& entry, const AnalysisResults& results,
                             const SpaceAdFigures& ad);

} // namespace responda
