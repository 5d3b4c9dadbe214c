/*
 * Runs the breakeven solver when one is sought, having first set the recovery and the default card
 * shares.
 */
#include "spacead/space_ad_solve.hpp"

#include "engine/relations.hpp"
#include "engine/space_ad.hpp"

namespace responda {

void solveSpaceAd(Session& session) {
    MailingAnalysis& m = session.analysis;
    if (spaceAdBreakevenSought(m)) {
        session.recovery = Recovery::General;
        takeDefaultCardShares(m, session.defaults);
        solveBreakevenAsIs(m);
    }
}

} // namespace responda
