#pragma once

// The reset of every return to the main menu. It spans the session's records: the
// entry and the results reset the figures named here, and figures not named keep
// their values; the Multiple Mailing and space ad figures (but the reorder figures)
// and the screens' own state start afresh.

#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/offer_entry.hpp"
#include "session/session.hpp"

namespace responda {

// The collection and return costs go back to the defaults.
void resetEntryForMainMenu(OfferEntry& entry, const BusinessDefaults& defaults);
void resetResultsForMainMenu(AnalysisResults& results);

void resetForMainMenu(Session& session);

} // namespace responda
