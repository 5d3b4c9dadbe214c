/*
 * Extends the results already on the terminal with a breakdown of the costs, then waits for Enter
 * and goes back to the results. Nothing here clears the screen, so the lines land wherever the
 * cursor stands. The amounts come from the entry and from the last evaluation, which must
 * therefore have run first; only the percentages of the closing block are worked out on the spot,
 * and they are not stored.
 */
#include "analysis/cost_totals.hpp"

#include "console/answers.hpp"
#include "engine/cost_shares.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

// The comparison is strict: 999 keeps the short picture, while 999.5 or 1250 takes the one with
// the thousands comma.
constexpr float WideCostPerThousand = 999.0f;

void printCostLines(LineSink& sink, const OfferEntry& entry, const AnalysisResults& results) {
    sink.endLine();
    sink.print("  At a cost per thousand of");
    sink.printPicture(entry.costPerThousand > WideCostPerThousand ? " $$#,###" : " $$###",
                      entry.costPerThousand);
    sink.print(", mailing cost is:    ");
    sink.printPicture(" $$##,###,###", entry.mediaCost);
    sink.endLine();

    sink.print("  Total product fulfillment costs: ");
    sink.printPicture(" $$##,###,###", results.evaluation.fulfillmentTotal);
    sink.endLine();

    // Two pictures make up one row, one for the cost of a single order and one for the total, so
    // the row is ended only after the second.
    sink.printPicture("  At $$##.##", entry.unpaidOrderCost);
    sink.printPicture(" each, unpaid orders cost you a total of:  $$###,###",
                      results.evaluation.unpaidTotalCost);
    sink.endLine();

    sink.printPicture("  At $$##.##", entry.returnOrderCost);
    sink.printPicture(" each, returned orders cost you a total of:   $$###,###",
                      results.evaluation.returnTotalCost);
    sink.endLine();

    sink.printPicture("  Total premiums paid on credit card orders:   $$##,###,###",
                      results.evaluation.cardPremiumTotal);
    sink.endLine();
}

void printShares(LineSink& sink, const CostShares& shares) {
    sink.printPicture("  You pay a premium of #.### percent", shares.cardPremiumPct);
    sink.printPicture(" on the ##.## percent", shares.cardSalesPct);
    sink.endLine();
    sink.printLine("  of your sales that are paid with credit cards.");
    sink.endLine();
    sink.printPicture("    Marketing costs constitute ###.# ", shares.marketingCostPct);
    sink.print(" percent of sales.");
    sink.endLine();
}

} // namespace

Step showCostTotals(Session& session) {
    Console& console = session.console;
    const OfferEntry& entry = session.entry;
    const AnalysisResults& results = session.results;
    const CostShares shares =
        costShares(entry.cardSalesShare, entry.cardPremiumShare, entry.mediaCost,
                   results.evaluation.paidOrders, entry.sellingPrice);
    // Ends the choice of this page. Left at CostTotals, it would make refreshResultsEvaluate name
    // ShowProfitLines again after the next evaluation.
    session.screen.mailingOption = MailingOption::None;
    printCostLines(console, entry, results);
    printShares(console, shares);
    console.endLine();
    console.endLine();
    console.printLine(" Hit enter to return to previous screen.");
    (void)askNumber(console, "> ");
    return Step::ShowResults;
}

} // namespace responda
