#include "analysis/cost_totals.hpp"

#include "console/answers.hpp"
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

// The display figures of the breakdown, worked out before it is printed.
struct CostShares {
    Figure totalsCardSharePct;
    Figure totalsPremiumPct;
    Figure marketingCostPct;
};

CostShares costShares(const MailingAnalysis& m) {
    CostShares shares;
    shares.totalsCardSharePct = Ext(m.cardSalesShare) * 100;
    shares.totalsPremiumPct = Ext(m.cardPremiumShare) * 100;
    const Figure marketingCostPerPaidOrder = Ext(m.mediaCost) / m.evaluation.paidOrders;
    const Figure marketingCostShare = Ext(marketingCostPerPaidOrder) / m.sellingPrice;
    shares.marketingCostPct = Ext(marketingCostShare) * 100;
    return shares;
}

void printShares(LineSink& sink, const CostShares& shares) {
    sink.printPicture("  You pay a premium of #.### percent", shares.totalsPremiumPct);
    sink.printPicture(" on the ##.## percent", shares.totalsCardSharePct);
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
    const CostShares shares = costShares(m);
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
