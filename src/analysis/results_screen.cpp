#include "analysis/results_screen.hpp"

#include "analysis/breakeven_lines.hpp"
#include "analysis/computation.hpp"
#include "analysis/figure_tiers.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

constexpr float WideMargin = 99.99f;

void printOfferLines(Console& console, const MailingAnalysis& m) {
    console.print(" Number mailed:  ");
    printTiered(console, quantityTiers, m.quantityMailed);
    console.print("         In-mail cost per thousand: ");
    printTiered(console, costPerThousandTiers, m.costPerThousand);
    console.endLine();

    console.print(" Total in-mail cost: ");
    printTiered(console, mediaCostTiers, m.mediaCost);
    console.print("             Sales per order: ");
    printTiered(console, priceTiers, m.sellingPrice);
    console.endLine();

    console.print(" Fulfillment cost per order: ");
    printTiered(console, fulfillmentCostTiers, m.fulfillmentCost);
    // A wider margin picture starts one column further right.
    console.locate(3, m.marginPerOrder > WideMargin ? 44 : 43);
    console.print(" Margin per order: ");
    printTiered(console, marginTiers, m.marginPerOrder);
    console.endLine();
    console.endLine();
}

void setBreakevenCountsForDisplay(MailingAnalysis& m) {
    m.breakevenOrders = Ext(m.breakevenResponsePct) / 100 * m.quantityMailed;
    m.breakevenPaidOrders = Ext(m.paidRatePct) / 100 * m.breakevenOrders;
    if (m.breakevenOrders < 1) {
        m.breakevenOrders = 1;
    }
}

void printBreakevenTotals(Console& console, const MailingAnalysis& m) {
    console.endLine();
    console.print(" Total paid revenue: ");
    printTiered(console, breakevenRevenueTiers, m.breakevenPaidRevenue);
    console.print("          Total Costs: ");
    console.printPicture(" $$###,###,###", m.breakevenTotalCosts);
    console.endLine();
    console.printPicture("   Profit or Loss is: $$##", m.solverProfit);
    console.printPicture("         Profit per piece mailed: $$##", m.breakevenProfitPerPiece);
    console.endLine();
    console.endLine();
    if (m.ordersReceived == 0) {
        console.print("   ");
        console.printPlain(m.paidRatePct);
        console.print("  percent of the orders have been paid.");
        console.endLine();
        return;
    }
    console.print("  Using the figures entered, the initial response is  ");
    console.printPlain(m.actualResponsePct);
    console.print(" percent.");
    console.endLine();
    console.endLine();
    console.printPicture("  ###.##", m.paidRatePct);
    console.printPicture("  percent of the initial orders have been paid, and ###.##",
                         m.unpaidReturnedPct);
    console.print("   percent have been returned or remain uncollected.");
    console.endLine();
}

void printResponseLine(Console& console, const MailingAnalysis& m) {
    console.endLine();
    console.print(" An initial response of ");
    if (m.responsePct >= ResponseCap) {
        console.printPicture(" #,### ", m.responsePct);
    } else {
        console.printPlain(m.responsePct);
    }
    console.print(" percent pulls  ");
    printTiered(console, orderCountTiers, m.initialOrders);
    console.print("  orders.");
    console.endLine();
}

void printGrossSalesAndPaidOrders(Console& console, const MailingAnalysis& m) {
    console.print(" Gross sales before unpaid and returns adjustments:");
    printTiered(console, grossSalesTiers, m.grossSales);
    console.endLine();
    console.print(" After deducting unpaids and returns, ");
    console.print(" the net number of paid orders");
    console.endLine();
    console.print(" is ");
    printTiered(console, paidOrderTiers, m.paidOrders);
    console.print(", netting a paid response of");
    console.printPlain(m.paidResponsePct);
    console.print("  percent.");
    console.endLine();
    console.endLine();
}

void printReturnAndUnpaidCosts(Console& console, const MailingAnalysis& m) {
    printTiered(console, returnedOrderTiers, m.returnedOrders);
    console.printPicture(" returns cost  $$#.## ", m.returnOrderCost);
    if (m.unpaidRatePct == 0) {
        console.print(" each.");
        console.endLine();
    } else {
        console.print(" each. ");
        printTiered(console, unpaidOrderTiers, m.unpaidOrders);
        console.print(" unpaid orders cost ");
        console.printPicture("$$#,###.##  ", m.unpaidOrderCost);
        console.endLine();
        console.print(" each.");
    }
    console.printPicture("    You collect and keep ###.###", m.paidRatePct);
    console.print("  percent of the initial sales.");
    console.endLine();
}

void printTotalsAndProfit(Console& console, const MailingAnalysis& m) {
    console.endLine();
    console.print(" Total paid revenue: ");
    printTiered(console, paidRevenueTiers, m.paidRevenue);
    console.print("          Total Costs: ");
    printTiered(console, totalCostTiers, m.totalCosts);
    console.endLine();

    if (m.netProfit >= 0) {
        console.print(" Total Profit: ");
        printTiered(console, profitTiers, m.netProfit);
        console.printPicture("         Profit per piece mailed: $$###.##", m.profitPerPiece);
    } else {
        console.print(" Total Loss is: ");
        printTiered(console, lossTiers, m.profitMagnitude);
        console.print("  ");
        console.print("             Loss per piece mailed: ");
        console.printPicture("($$###.##  )", m.lossPerPiece);
    }
    console.endLine();

    console.print(" Media cost - initial order: ");
    console.printPicture("$$###.##", m.mediaCostPerOrder);
    console.print("    Media cost - paid order: ");
    console.printPicture("$$###.##", m.mediaCostPerPaidOrder);
    console.endLine();

    if (m.profitPerPaidOrder > 0) {
        console.print(" Profit per paid order: ");
        console.printPicture("$$###.##", m.profitPerPaidOrder);
        // The leading full stop closes the sentence of the amount.
        console.printPicture(".             R.O.I.: ###.###%", m.roiPct);
    } else {
        console.print(" Loss per paid order: ");
        console.printPicture("$$###.##", m.lossPerPaidOrder);
        console.printPicture("        R.O.I.:  (###.###%)", m.roiPct);
    }
    console.endLine();
}

} // namespace

Step showResults(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    printOfferLines(console, m);
    setBreakevenCountsForDisplay(m);
    if (printBreakevenLines(session) == BreakevenShown::NoneReachable ||
        m.firstResultsShown == FirstResults::Shown) {
        return Step::ShowProfitLines;
    }
    m.firstResultsShown = code(FirstResults::Shown);
    printBreakevenTotals(console, m);
    return Step::ResponsePrompt;
}

Step showProfitLines(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    printResponseLine(console, m);

    const bool priceBelowFulfillment = m.priceBelowFulfillment == 1;
    const bool noUnpaidsOrReturns = m.unpaidRatePct == 0 && m.returnRatePct == 0;
    if (priceBelowFulfillment || !noUnpaidsOrReturns) {
        // Below the fulfillment cost the gross sales keep the value they already hold.
        if (!priceBelowFulfillment) {
            m.grossSales = Ext(m.paidRevenue) / (Ext(m.paidRatePct) / 100);
        }
        printGrossSalesAndPaidOrders(console, m);
        const bool fewReturnsAndUnpaids = m.returnedOrders < 1 && m.unpaidOrders < 1;
        if (!priceBelowFulfillment && m.optionChoice != MailingOption::CostTotals &&
            !fewReturnsAndUnpaids) {
            printReturnAndUnpaidCosts(console, m);
        }
    }
    printTotalsAndProfit(console, m);
    return m.optionChoice == MailingOption::CostTotals ? Step::ShowCostTotals
                                                       : Step::ResponsePrompt;
}

} // namespace responda
