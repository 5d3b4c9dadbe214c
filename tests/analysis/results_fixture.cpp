/*
 * Puts a harness part-way into an analysis without playing the screens, except for typeQuickCheck,
 * which queues keys for a later run.
 */
#include "analysis/results_fixture.hpp"

#include "defaults/defaults_file.hpp"
#include "engine/computation.hpp"
#include "engine/normalise_defaults.hpp"
#include "engine/relations.hpp"
#include "engine/test_offer.hpp"
#include "session/main_menu_reset.hpp"

#include <gtest/gtest.h>

namespace responda::testing {

void enterAnalysis(ProgramHarness& h) {
    // The defaults come first because the entry reset below reads them.
    h.session.defaults = normaliseDefaults(loadDefaults(h.files));
    resetEntryForMainMenu(h.session.entry, h.session.defaults);
    resetResultsForMainMenu(h.session.results);
    h.session.recovery = Recovery::General;
    h.console.assignSoftKeys();
}

void typeQuickCheck(ProgramHarness& h) {
    h.keys.line("1").line("450").line("50");
}

void setWorkedExample(ProgramHarness& h, float responsePct) {
    OfferEntry& entry = h.session.entry;
    AnalysisResults& results = h.session.results;
    applyOffer(entry, workedExampleOffer);
    keepResults(entry, cardSharesOfSolve(entry, h.session.defaults));
    keepComputed(entry, results,
                 [&] { return solvedBreakeven(entry, results, UnpaidOrderCost::Update); });
    // Set after the solve, so that nothing the solve stores can replace it, and before the
    // evaluation, which takes its response from the results.
    results.responsePct = responsePct;
    keepComputed(results, [&] { return evaluatedAtResponse(entry, results, {}); });
}

} // namespace responda::testing
