#include "analysis/results_screen.hpp"

#include "analysis/breakeven_lines.hpp"
#include "analysis/evaluation_lines.hpp"
#include "analysis/figure_tiers.hpp"
#include "engine/computation.hpp"
#include "model/codes.hpp"

#include <chrono>

namespace responda {

namespace {

constexpr float WideMargin = 99.99f;
// The short pause that lets the hopeless-breakeven line be read.
// docs/behaviour.md, Mailing results and options.
constexpr std::chrono::milliseconds HopelessPause{300};

// Rows 1 to 3 as far as the margin, whose column depends on its picture.
void printOfferLines(LineSink& sink, const MailingAnalysis& m) {
    sink.print(" Number mailed:  ");
    printTiered(sink, quantityTiers, m.quantityMailed);
    sink.print("         In-mail cost per thousand: ");
    printTiered(sink, costPerThousandTiers, m.costPerThousand);
    sink.endLine();

    sink.print(" Total in-mail cost: ");
    printTiered(sink, mediaCostTiers, m.mediaCost);
    sink.print("             Sales per order: ");
    printTiered(sink, priceTiers, m.sellingPrice);
    sink.endLine();

    sink.print(" Fulfillment cost per order: ");
    printTiered(sink, fulfillmentCostTiers, m.fulfillmentCost);
}

// A wider margin picture starts one column further right.
// Kept on purpose: docs/behaviour.md, Mailing results and options.
int marginColumn(const MailingAnalysis& m) {
    return m.marginPerOrder > WideMargin ? 44 : 43;
}

void printMargin(LineSink& sink, const MailingAnalysis& m) {
    sink.print(" Margin per order: ");
    printTiered(sink, marginTiers, m.marginPerOrder);
    sink.endLine();
    sink.endLine();
}

void printBreakevenTotals(LineSink& sink, const MailingAnalysis& m) {
    sink.endLine();
    sink.print(" Total paid revenue: ");
    printTiered(sink, breakevenRevenueTiers, m.breakevenPaidRevenue);
    sink.print("          Total Costs: ");
    sink.printPicture(" $$###,###,###", m.breakevenTotalCosts);
    sink.endLine();
    sink.printPicture("   Profit or Loss is: $$##", m.solverProfit);
    sink.printPicture("         Profit per piece mailed: $$##", m.breakevenProfitPerPiece);
    sink.endLine();
    sink.endLine();
    if (m.ordersReceived == 0) {
        sink.print("   ");
        sink.printPlain(m.paidRatePct);
        sink.print("  percent of the orders have been paid.");
        sink.endLine();
        return;
    }
    sink.print("  Using the figures entered, the initial response is  ");
    sink.printPlain(m.actualResponsePct);
    sink.print(" percent.");
    sink.endLine();
    sink.endLine();
    sink.printPicture("  ###.##", m.paidRatePct);
    sink.printPicture("  percent of the initial orders have been paid, and ###.##",
                      m.unpaidReturnedPct);
    sink.print("   percent have been returned or remain uncollected.");
    sink.endLine();
}

void printResponseLine(LineSink& sink, const MailingAnalysis& m) {
    sink.endLine();
    sink.print(" An initial response of ");
    if (m.responsePct >= ResponseCap) {
        sink.printPicture(" #,### ", m.responsePct);
    } else {
        sink.printPlain(m.responsePct);
    }
    sink.print(" percent pulls  ");
    printTiered(sink, orderCountTiers, m.initialOrders);
    sink.print("  orders.");
    sink.endLine();
}

void printReturnAndUnpaidCosts(LineSink& sink, const MailingAnalysis& m) {
    printTiered(sink, returnedOrderTiers, m.returnedOrders);
    sink.printPicture(" returns cost  $$#.## ", m.returnOrderCost);
    if (m.unpaidRatePct == 0) {
        sink.print(" each.");
        sink.endLine();
    } else {
        sink.print(" each. ");
        printTiered(sink, unpaidOrderTiers, m.unpaidOrders);
        sink.print(" unpaid orders cost ");
        sink.printPicture("$$#,###.##  ", m.unpaidOrderCost);
        sink.endLine();
        sink.print(" each.");
    }
    sink.printPicture("    You collect and keep ###.###", m.paidRatePct);
    sink.print("  percent of the initial sales.");
    sink.endLine();
}

void printTotalsAndProfit(LineSink& sink, const MailingAnalysis& m) {
    printRevenueAndCosts(sink, m, paidRevenueTiers, totalCostTiers);
    if (m.netProfit >= 0) {
        sink.print(" Total Profit: ");
        printTiered(sink, profitTiers, m.netProfit);
        sink.printPicture("         Profit per piece mailed: $$###.##", m.profitPerPiece);
    } else {
        sink.print(" Total Loss is: ");
        printTiered(sink, lossTiers, m.profitMagnitude);
        sink.print("  ");
        sink.print("             Loss per piece mailed: ");
        sink.printPicture("($$###.##  )", m.lossPerPiece);
    }
    sink.endLine();

    printPerOrderLines(sink, m);
}

// Below the fulfillment cost the gross sales keep the value they already hold; with no
// unpaids or returns they are not shown.
void prepareProfitLines(MailingAnalysis& m) {
    if (m.priceBelowFulfillment != 1 && !noUnpaidsOrReturns(m)) {
        m.grossSales = Ext(m.paidRevenue) / (Ext(m.paidRatePct) / 100);
    }
}

void printProfitLines(LineSink& sink, const MailingAnalysis& m) {
    printResponseLine(sink, m);
    const bool priceBelowFulfillment = m.priceBelowFulfillment == 1;
    if (priceBelowFulfillment || !noUnpaidsOrReturns(m)) {
        printGrossSalesAndPaidOrders(sink, m, grossSalesTiers, paidOrderTiers);
        // A returned-order count of 1 is no exception: docs/behaviour.md, Mailing results and
        // options.
        const bool fewReturnsAndUnpaids = m.returnedOrders < 1 && m.unpaidOrders < 1;
        // The cost totals show a breakdown of their own in place of these lines.
        const bool costTotals = m.optionChoice == MailingOption::CostTotals;
        if (!priceBelowFulfillment && !costTotals && !fewReturnsAndUnpaids) {
            printReturnAndUnpaidCosts(sink, m);
        }
    }
    printTotalsAndProfit(sink, m);
}

} // namespace

Step showResults(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    const BreakevenStatement breakeven = prepareBreakevenLines(m);
    const bool firstScreen =
        statesBreakeven(breakeven) && m.firstResultsShown != FirstResults::Shown;
    if (firstScreen) {
        m.firstResultsShown = code(FirstResults::Shown);
    }

    console.clear();
    printOfferLines(console, m);
    console.locate(3, marginColumn(m));
    printMargin(console, m);
    printBreakevenLines(console, m, breakeven);
    if (breakeven == BreakevenStatement::Hopeless) {
        console.pause(HopelessPause);
    }
    if (!firstScreen) {
        return Step::ShowProfitLines;
    }
    printBreakevenTotals(console, m);
    return Step::ResponsePrompt;
}

Step showProfitLines(Session& session) {
    MailingAnalysis& m = session.analysis;
    prepareProfitLines(m);
    printProfitLines(session.console, m);
    return m.optionChoice == MailingOption::CostTotals ? Step::ShowCostTotals
                                                       : Step::ResponsePrompt;
}

} // namespace responda
