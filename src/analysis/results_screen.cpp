#include "analysis/results_screen.hpp"

#include "analysis/breakeven_lines.hpp"
#include "analysis/computation_steps.hpp"
#include "analysis/evaluation_lines.hpp"
#include "analysis/mailing_tiers.hpp"
#include "analysis/results_plan.hpp"
#include "engine/computation.hpp"
#include "engine/relations.hpp"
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
    printTiered(sink, breakevenRevenueTiers, m.breakeven.paidRevenue);
    sink.print("          Total Costs: ");
    sink.printPicture(" $$###,###,###", m.breakeven.totalCosts);
    sink.endLine();
    sink.printPicture("   Profit or Loss is: $$##", m.breakeven.profit);
    sink.printPicture("         Profit per piece mailed: $$##", m.breakeven.profitPerPiece);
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
    printTiered(sink, orderCountTiers, m.evaluation.initialOrders);
    sink.print("  orders.");
    sink.endLine();
}

void printReturnAndUnpaidCosts(LineSink& sink, const MailingAnalysis& m) {
    printTiered(sink, returnedOrderTiers, m.evaluation.returnedOrders);
    sink.printPicture(" returns cost  $$#.## ", m.returnOrderCost);
    if (m.unpaidRatePct == 0) {
        sink.print(" each.");
        sink.endLine();
    } else {
        sink.print(" each. ");
        printTiered(sink, unpaidOrderTiers, m.evaluation.unpaidOrders);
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
    if (m.evaluation.netProfit >= 0) {
        sink.print(" Total Profit: ");
        printTiered(sink, profitTiers, m.evaluation.netProfit);
        sink.printPicture("         Profit per piece mailed: $$###.##",
                          m.evaluation.profitPerPiece);
    } else {
        sink.print(" Total Loss is: ");
        printTiered(sink, lossTiers, m.evaluation.profitMagnitude);
        sink.print("  ");
        sink.print("             Loss per piece mailed: ");
        sink.printPicture("($$###.##  )", m.evaluation.lossPerPiece);
    }
    sink.endLine();

    printPerOrderLines(sink, m);
}

void printProfitLines(LineSink& sink, const MailingAnalysis& m, const MailingResultsPlan& plan) {
    printResponseLine(sink, m);
    if (plan.grossSalesLines) {
        printGrossSalesAndPaidOrders(sink, m, grossSalesTiers, paidOrderTiers);
        if (plan.returnAndUnpaidCosts) {
            printReturnAndUnpaidCosts(sink, m);
        }
    }
    printTotalsAndProfit(sink, m);
}

} // namespace

Step showResults(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    prepareBreakevenLines(m, session.screen);
    const MailingResultsPlan plan = planMailingResults(m, session.screen, ResultsShownOn::Screen);
    const bool firstScreen = plan.breakevenTotals;
    if (firstScreen) {
        session.screen.firstResultsShown = true;
    }

    console.clear();
    printOfferLines(console, m);
    console.locate(3, marginColumn(m));
    printMargin(console, m);
    printBreakevenLines(console, m, plan.breakeven, plan.rates);
    if (plan.breakeven == BreakevenCase::BeyondReach) {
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
    const MailingResultsPlan plan = planMailingResults(m, session.screen, ResultsShownOn::Screen);
    if (plan.grossSalesWorkedOut) {
        m.evaluation.grossSales =
            grossSalesFromPaidRevenue(m.evaluation.paidRevenue, m.paidRatePct);
    }
    printProfitLines(session.console, m, plan);
    return session.screen.mailingOption == MailingOption::CostTotals ? Step::ShowCostTotals
                                                                     : Step::ResponsePrompt;
}

} // namespace responda
