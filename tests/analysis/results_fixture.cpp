#include "analysis/results_fixture.hpp"

#include "defaults/defaults_file.hpp"
#include "engine/computation.hpp"
#include "engine/normalise_defaults.hpp"
#include "engine/relations.hpp"
#include "engine/test_offer.hpp"

#include <gtest/gtest.h>

namespace responda::testing {

void enterAnalysis(ProgramHarness& h) {
    h.session.defaults = normaliseDefaults(loadDefaults(h.files));
    resetForMainMenu(h.session.analysis, h.session.defaults);
    h.session.recovery = Recovery::General;
    h.console.assignSoftKeys();
}

void typeQuickCheck(ProgramHarness& h) {
    h.keys.line("1").line("450").line("50");
}

void setWorkedExample(ProgramHarness& h, float responsePct) {
    MailingAnalysis& m = h.session.analysis;
    applyOffer(m, workedExampleOffer);
    keepResults(m, cardSharesOfSolve(m, h.session.defaults));
    keepComputed(m, [&] { return solvedBreakeven(m, m, UnpaidOrderCost::Update); });
    m.responsePct = responsePct;
    keepComputed(m, [&] { return evaluatedAtResponse(m, m, {}); });
}

} // namespace responda::testing
