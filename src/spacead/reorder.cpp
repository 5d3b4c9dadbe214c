/*
 * Takes the dollars that later reorders brought in and works them into the ad's results. The
 * analysis needs an evaluation already in the session: it computes from that evaluation, writes
 * the outcome back and hands over to the results step, which draws the lines printed here below
 * the ad's own figures.
 */
#include "spacead/reorder.hpp"

#include "console/answers.hpp"
#include "console/figure_tiers.hpp"
#include "engine/reorder.hpp"
#include "model/codes.hpp"
#include "spacead/space_ad_tiers.hpp"

namespace responda {

Step reorderAnalysis(Session& session) {
    Console& console = session.console;
    AnalysisResults& results = session.results;
    console.endLine();
    console.printLine(" Enter Total Reorder Dollars: ");
    SpaceAdFigures& ad = session.spaceAd;
    ad.reorder.reorderDollars = askNumber(console, "> ");
    keepComputedWith(
        [&](const ReorderRun& run) {
            // The run replaces the stored reorder figures whole, and its paid orders go into the
            // evaluation that the results screen prints.
            ad.reorder = run.reorder;
            results.evaluation.paidOrders = run.paidOrders;
        },
        [&] { return reorderOf(ad.reorder, results.evaluation, session.defaults); });
    // planSpaceAdResults reads this mark to put the reorder lines in place of the breakeven lines;
    // showSpaceAdResults clears it after one drawing.
    session.screen.spaceAdOption = SpaceAdOption::ReorderAnalysis;
    return Step::ShowSpaceAdResults;
}

void printReorderLines(LineSink& out, const ReorderFigures& r, const Evaluation& ad) {
    out.endLine();
    out.print("   Reorder income of ");
    printTiered(out, reorderAmountTiers, r.reorderDollars);
    out.print("  nets you a profit of:  ");
    printTiered(out, reorderAmountTiers, r.reorderDollars, r.reorderProfit);
    out.endLine();
    out.printPicture("   Average reorder per customer in group: $$###.##.  ", r.averageReorder);
    out.endLine();
    // Just one ending is printed: once reorders cover the ad's loss the lifetime figures end the
    // block, otherwise the loss still left does.
    if (reorderCoversLoss(r, ad)) {
        out.printPicture("   Lifetime profit from group now: $$##,###,###", r.lifetimeProfit);
        out.endLine();
        out.printPicture("   Profit per customer in group now: $$#,###.##",
                         r.lifetimeProfitPerCustomer);
        out.endLine();
        return;
    }
    out.printPicture("   Initial loss reduced to: $$##,###,###", r.reorderNet);
    out.endLine();
    out.printPicture("   Cost per customer in group now: $$#,###.##", r.reorderNetPerCustomer);
    out.endLine();
    out.print("   Group breaks even when reorder sales reach: ");
    out.printPicture(" $$###,###,###", r.reorderBreakevenSales);
    out.endLine();
}

} // namespace responda
