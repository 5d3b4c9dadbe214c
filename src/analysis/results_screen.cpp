/*
 * Draws the mailing results in two steps, chained by the Step each returns. showResults writes the
 * offer, the margin and the breakeven statement, then either adds the breakeven totals and goes to
 * the response prompt, or hands on to showProfitLines, which continues below with the evaluation.
 * The two share only the session, and each makes its own plan from it. The helpers print at the
 * cursor, so the order of their calls is the layout.
 */
#include "analysis/results_screen.hpp"

#include "analysis/breakeven_lines.hpp"
#include "analysis/computation_steps.hpp"
#include "analysis/evaluation_lines.hpp"
#include "analysis/mailing_tiers.hpp"
#include "analysis/results_plan.hpp"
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
void printOfferLines(LineSink& sink, const OfferEntry& entry) {
    sink.print(" Number mailed:  ");
    printTiered(sink, quantityTiers, entry.quantityMailed);
    sink.print("         In-mail cost per thousand: ");
    printTiered(sink, costPerThousandTiers, entry.costPerThousand);
    sink.endLine();

    sink.print(" Total in-mail cost: ");
    printTiered(sink, mediaCostTiers, entry.mediaCost);
    sink.print("             Sales per order: ");
    printTiered(sink, priceTiers, entry.sellingPrice);
    sink.endLine();

    sink.print(" Fulfillment cost per order: ");
    printTiered(sink, fulfillmentCostTiers, entry.fulfillmentCost);
}

// A wider margin picture starts one column further right.
// Kept on purpose: docs/behaviour.md, Mailing results and options.
int marginColumn(const AnalysisResults& results) {
    // A margin of 25.00 starts in column 43, one of 120.00 in column 44.
    return results.marginPerOrder > WideMargin ? 44 : 43;
}

void printMargin(LineSink& sink, const AnalysisResults& results) {
    sink.print(" Margin per order: ");
    printTiered(sink, marginTiers, results.marginPerOrder);
    sink.endLine();
    sink.endLine();
}

void printBreakevenTotals(LineSink& sink, const OfferEntry& entry, const AnalysisResults& results) {
    sink.endLine();
    sink.print(" Total paid revenue: ");
    printTiered(sink, breakevenRevenueTiers, results.breakeven.paidRevenue);
    sink.print("          Total Costs: ");
    sink.printPicture(" $$###,###,###", results.breakeven.totalCosts);
    sink.endLine();
    sink.printPicture("   Profit or Loss is: $$##", results.breakeven.profit);
    sink.printPicture("         Profit per piece mailed: $$##", results.breakeven.profitPerPiece);
    sink.endLine();
    sink.endLine();
    // Without orders received there is no response of the user's own to quote, so the paid
    // percentage stands alone.
    if (entry.ordersReceived == 0) {
        sink.print("   ");
        sink.printPlain(results.paidRatePct);
        sink.print("  percent of the orders have been paid.");
        sink.endLine();
        return;
    }
    sink.print("  Using the figures entered, the initial response is  ");
    sink.printPlain(entry.actualResponsePct);
    sink.print(" percent.");
    sink.endLine();
    sink.endLine();
    sink.printPicture("  ###.##", results.paidRatePct);
    sink.printPicture("  percent of the initial orders have been paid, and ###.##",
                      entry.unpaidReturnedPct);
    sink.print("   percent have been returned or remain uncollected.");
    sink.endLine();
}

void printResponseLine(LineSink& sink, const AnalysisResults& results) {
    sink.endLine();
    sink.print(" An initial response of ");
    // From the cap up the picture shows no decimals and sets a thousands comma.
    if (results.responsePct >= ResponseCap) {
        sink.printPicture(" #,### ", results.responsePct);
    } else {
        sink.printPlain(results.responsePct);
    }
    sink.print(" percent pulls  ");
    printTiered(sink, orderCountTiers, results.evaluation.initialOrders);
    sink.print("  orders.");
    sink.endLine();
}

void printReturnAndUnpaidCosts(LineSink& sink, const OfferEntry& entry,
                               const AnalysisResults& results) {
    // Returns are stated even when there are none, for the plan needs only one of the two counts
    // to reach 1: 0 returned and 12 unpaid orders still print both.
    printTiered(sink, returnedOrderTiers, results.evaluation.returnedOrders);
    sink.printPicture(" returns cost  $$#.## ", entry.returnOrderCost);
    if (entry.unpaidRatePct == 0) {
        sink.print(" each.");
        sink.endLine();
    } else {
        sink.print(" each. ");
        printTiered(sink, unpaidOrderTiers, results.evaluation.unpaidOrders);
        sink.print(" unpaid orders cost ");
        sink.printPicture("$$#,###.##  ", entry.unpaidOrderCost);
        sink.endLine();
        sink.print(" each.");
    }
    // Both branches leave the row open after "each.", so this sentence ends the first row when the
    // unpaid rate is 0 and the second row otherwise.
    sink.printPicture("    You collect and keep ###.###", results.paidRatePct);
    sink.print("  percent of the initial sales.");
    sink.endLine();
}

void printTotalsAndProfit(LineSink& sink, const AnalysisResults& results) {
    printRevenueAndCosts(sink, results, paidRevenueTiers, totalCostTiers);
    if (statesProfit(results.evaluation)) {
        sink.print(" Total Profit: ");
        printTiered(sink, profitTiers, results.evaluation.netProfit);
        sink.printPicture("         Profit per piece mailed: $$###.##",
                          results.evaluation.profitPerPiece);
    } else {
        sink.print(" Total Loss is: ");
        printTiered(sink, lossTiers, results.evaluation.profitMagnitude);
        sink.print("  ");
        sink.print("             Loss per piece mailed: ");
        sink.printPicture("($$###.##  )", results.evaluation.lossPerPiece);
    }
    sink.endLine();

    printPerOrderLines(sink, results);
}

void printProfitLines(LineSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                      const MailingResultsPlan& plan) {
    printResponseLine(sink, results);
    if (plan.grossSalesLines) {
        printGrossSalesAndPaidOrders(sink, results, grossSalesTiers, paidOrderTiers);
        // The plan sets this flag only together with grossSalesLines, so nesting the test hides
        // nothing.
        if (plan.returnAndUnpaidCosts) {
            printReturnAndUnpaidCosts(sink, entry, results);
        }
    }
    printTotalsAndProfit(sink, results);
}

} // namespace

Step showResults(Session& session) {
    Console& console = session.console;
    const OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    // Receives the results and screen state that the plan reads next, so it stays ahead of the
    // plan.
    prepareBreakevenLines(entry, results, session.screen);
    const MailingResultsPlan plan =
        planMailingResults(entry, results, session.screen, ResultsShownOn::Screen);
    // The plan must be made before the flag is set, or the breakeven totals would never appear.
    // Results that reach no breakeven leave the flag alone, so the totals still come with the
    // first ones that do.
    const bool firstScreen = plan.breakevenTotals;
    if (firstScreen) {
        session.screen.firstResultsShown = true;
    }

    console.clear();
    printOfferLines(console, entry);
    // Row 3 is the fulfillment row, which printOfferLines leaves open after ending exactly two
    // rows; another row there would put the margin over the wrong text.
    console.locate(3, marginColumn(results));
    printMargin(console, results);
    printBreakevenLines(console, entry, results, plan.breakeven, plan.rates);
    // This case never has breakeven totals, so the profit lines follow once the pause is over.
    if (plan.breakeven == BreakevenCase::BeyondReach) {
        console.pause(HopelessPause);
    }
    if (!firstScreen) {
        return Step::ShowProfitLines;
    }
    printBreakevenTotals(console, entry, results);
    return Step::ResponsePrompt;
}

Step showProfitLines(Session& session) {
    const OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    const MailingResultsPlan plan =
        planMailingResults(entry, results, session.screen, ResultsShownOn::Screen);
    // On the screen this needs an unpaid or return rate and a price not below the fulfillment
    // cost; otherwise the gross sales already held are shown. It comes before the printing, which
    // reads the value, and changes the session's results for later pages too.
    if (screenWorksOutGrossSales(plan)) {
        keepGrossSalesWorkedOut(results);
    }
    printProfitLines(session.console, entry, results, plan);
    // For this choice the plan has already left out the return and unpaid cost lines.
    return session.screen.mailingOption == MailingOption::CostTotals ? Step::ShowCostTotals
                                                                     : Step::ResponsePrompt;
}

} // namespace responda
