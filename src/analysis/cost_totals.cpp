#include "analysis/cost_totals.hpp"

#include "console/answers.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

constexpr float WideCostPerThousand = 999.0f;

void printCostLines(Console& console, const MailingAnalysis& m) {
    console.endLine();
    console.print("  At a cost per thousand of");
    console.printPicture(m.costPerThousand > WideCostPerThousand ? " $$#,###" : " $$###",
                         m.costPerThousand);
    console.print(", mailing cost is:    ");
    console.printPicture(" $$##,###,###", m.mediaCost);
    console.endLine();

    console.print("  Total product fulfillment costs: ");
    console.printPicture(" $$##,###,###", m.fulfillmentTotal);
    console.endLine();

    console.printPicture("  At $$##.##", m.unpaidOrderCost);
    console.printPicture(" each, unpaid orders cost you a total of:  $$###,###", m.unpaidTotalCost);
    console.endLine();

    console.printPicture("  At $$##.##", m.returnOrderCost);
    console.printPicture(" each, returned orders cost you a total of:   $$###,###",
                         m.returnTotalCost);
    console.endLine();

    console.printPicture("  Total premiums paid on credit card orders:   $$##,###,###",
                         m.cardPremiumTotal);
    console.endLine();
}

void printCardAndMarketingShares(Console& console, const MailingAnalysis& m) {
    const Figure totalsCardSharePct = Ext(m.cardSalesShare) * 100;
    const Figure totalsPremiumPct = Ext(m.cardPremiumShare) * 100;
    console.printPicture("  You pay a premium of #.### percent", totalsPremiumPct);
    console.printPicture(" on the ##.## percent", totalsCardSharePct);
    console.endLine();
    console.printLine("  of your sales that are paid with credit cards.");
    console.endLine();

    const Figure marketingCostPerPaidOrder = Ext(m.mediaCost) / m.paidOrders;
    const Figure marketingCostShare = Ext(marketingCostPerPaidOrder) / m.sellingPrice;
    const Figure marketingCostPct = Ext(marketingCostShare) * 100;
    console.printPicture("    Marketing costs constitute ###.# ", marketingCostPct);
    console.print(" percent of sales.");
    console.endLine();
}

} // namespace

Step showCostTotals(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    printCostLines(console, m);
    printCardAndMarketingShares(console, m);
    m.optionChoice = code(MailingOption::None);
    console.endLine();
    console.endLine();
    console.printLine(" Hit enter to return to previous screen.");
    (void)askNumber(console, "> ");
    return Step::ShowResults;
}

} // namespace responda
