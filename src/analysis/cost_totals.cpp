#include "analysis/cost_totals.hpp"

#include "console/answers.hpp"
#include "engine/cost_shares.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

constexpr float WideCostPerThousand = 999.0f;

void printCostLines(LineSink& sink, const MailingAnalysis& m) {
    sink.endLine();
    sink.print("  At a cost per thousand of");
    sink.printPicture(m.costPerThousand > WideCostPerThousand ? " $$#,###" : " $$###",
                      m.costPerThousand);
    sink.print(", mailing cost is:    ");
    sink.printPicture(" $$##,###,###", m.mediaCost);
    sink.endLine();

    sink.print("  Total product fulfillment costs: ");
    sink.printPicture(" $$##,###,###", m.evaluation.fulfillmentTotal);
    sink.endLine();

    sink.printPicture("  At $$##.##", m.unpaidOrderCost);
    sink.printPicture(" each, unpaid orders cost you a total of:  $$###,###",
                      m.evaluation.unpaidTotalCost);
    sink.endLine();

    sink.printPicture("  At $$##.##", m.returnOrderCost);
    sink.printPicture(" each, returned orders cost you a total of:   $$###,###",
                      m.evaluation.returnTotalCost);
    sink.endLine();

    sink.printPicture("  Total premiums paid on credit card orders:   $$##,###,###",
                      m.evaluation.cardPremiumTotal);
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
    MailingAnalysis& m = session.analysis;
    const CostShares shares = costShares(m.cardSalesShare, m.cardPremiumShare, m.mediaCost,
                                         m.evaluation.paidOrders, m.sellingPrice);
    session.screen.mailingOption = MailingOption::None;
    printCostLines(console, m);
    printShares(console, shares);
    console.endLine();
    console.endLine();
    console.printLine(" Hit enter to return to previous screen.");
    (void)askNumber(console, "> ");
    return Step::ShowResults;
}

} // namespace responda
