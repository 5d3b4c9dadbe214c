#include "analysis/current_values.hpp"

namespace responda {

namespace {

struct ValueLine {
    std::string_view picture;
    Figure value;
};

} // namespace

Step showCurrentValues(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    const DefaultValues& defaults = session.defaults;

    const Figure shownPremiumPct = Ext(m.cardPremiumShare) * 100;
    const Figure shownCardSharePct = Ext(m.cardSalesShare) * 100;
    const Figure shownMarginPct = Ext(defaults.profitMarginPct) * 100;
    const Figure shownFulfillmentPct = Ext(defaults.fulfillmentPctOfPrice) * 100;

    // A return cost set to 0 or below goes back to the default, here and from now on.
    const bool ownReturnCost =
        m.returnOrderCost > 0 && m.returnOrderCost != defaults.returnCostPerOrder;
    if (!ownReturnCost) {
        m.returnOrderCost = defaults.returnCostPerOrder;
    }

    const ValueLine lines[] = {
        {"  Percent Premium Paid on Credit Card Sales:   #.##", shownPremiumPct},
        {"   Percent of Sales Paid by Credit Card:  ###.##", shownCardSharePct},
        {"   Average cost of trying to collect on an unpaid order:   $$###.##", m.collectionCost},
        {"   Average out-of-pocket cost of a returned order:   $$##.##", m.returnOrderCost},
        {"   Average percent margin of profit on sales:   ###.##", shownMarginPct},
        {"   Dollar amount of average order:   $$#,###.##", defaults.averageOrder},
        {"   Average dollar cost to fulfill an order:   $$#,###.##",
         defaults.fulfillmentCostPerOrder},
        {"   Average percent of sales spent on order fulfillment:   ##.##", shownFulfillmentPct},
    };

    console.clear();
    console.locate(3, 2);
    for (const ValueLine& line : lines) {
        console.printPicture(line.picture, line.value);
        console.endLine();
        console.endLine();
    }
    console.endLine();
    console.endLine();
    console.printLine(" Press any key to continue...");
    console.waitKey();
    return Step::RefreshResults;
}

} // namespace responda
