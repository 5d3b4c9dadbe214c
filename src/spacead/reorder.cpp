#include "spacead/reorder.hpp"

#include "analysis/figure_tiers.hpp"
#include "console/answers.hpp"
#include "engine/space_ad_codes.hpp"
#include "model/codes.hpp"
#include "spacead/space_ad_tiers.hpp"

namespace responda {

namespace {

bool lossCovered(const MailingAnalysis& m) {
    return m.netProfit >= 0 || m.spaceAd.reorder.reorderProfit >= m.profitMagnitude;
}

} // namespace

Step reorderAnalysis(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.endLine();
    console.printLine(" Enter Total Reorder Dollars: ");
    m.spaceAd.reorder.reorderDollars = askNumber(console, "> ");
    computeReorder(m, session.defaults);
    m.optionChoice = code(SpaceAdOption::ReorderAnalysis);
    return Step::ShowSpaceAdResults;
}

void computeReorder(MailingAnalysis& m, const DefaultValues& defaults) {
    ReorderFigures& r = m.spaceAd.reorder;
    r.reorderProfit = Ext(r.reorderDollars) * defaults.profitMarginPct;
    // With no paid orders each reorder dollar counts as one customer.
    if (m.paidOrders == 0 && r.reorderDollars > 0) {
        m.paidOrders = r.reorderDollars;
    }
    r.averageReorder = Ext(r.reorderDollars) / m.paidOrders;
    if (m.netProfit >= 0) {
        r.reorderNet = Ext(m.netProfit) + r.reorderProfit;
        r.lifetimeProfit = r.reorderNet;
    } else if (r.reorderProfit > m.profitMagnitude) {
        r.reorderNet = Ext(r.reorderProfit) - m.profitMagnitude;
        r.lifetimeProfit = r.reorderNet;
    } else {
        r.reorderNet = Ext(m.profitMagnitude) - r.reorderProfit;
        r.lifetimeProfit = -Ext(r.reorderNet);
        r.reorderBreakevenSales = Ext(m.profitMagnitude) / defaults.profitMarginPct;
    }
    r.reorderNetPerCustomer = Ext(r.reorderNet) / m.paidOrders;
    r.lifetimeProfitPerCustomer = Ext(r.lifetimeProfit) / m.paidOrders;
}

void printReorderLines(LineSink& out, const MailingAnalysis& m) {
    const ReorderFigures& r = m.spaceAd.reorder;
    out.endLine();
    out.print("   Reorder income of ");
    printTiered(out, reorderAmountTiers, r.reorderDollars);
    out.print("  nets you a profit of:  ");
    printTiered(out, reorderAmountTiers, r.reorderDollars, r.reorderProfit);
    out.endLine();
    out.printPicture("   Average reorder per customer in group: $$###.##.  ", r.averageReorder);
    out.endLine();
    if (lossCovered(m)) {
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
