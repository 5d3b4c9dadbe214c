/*
 * Writes the report of one mailing analysis to a sink, either the printer or a file, with small
 * differences in wording and spacing between the two. A results plan, worked out from the offer,
 * the results and the screen state, decides which blocks appear: the offer lines and the breakeven
 * statement come first, then either the breakeven totals or the evaluation. prepareMailingReport
 * belongs before writeMailingReport, for the same destination, because it may change the results,
 * which the writers only read. The writers share the sink's current line, so one block can finish
 * a line that another left open.
 */
#include "report/mailing_report.hpp"

#include "analysis/breakeven_lines.hpp"
#include "analysis/evaluation_lines.hpp"
#include "analysis/results_plan.hpp"
#include "engine/evaluation.hpp"
#include "model/codes.hpp"
#include "report/mailing_report_tiers.hpp"

namespace responda {

namespace {

namespace tiers = mailing_report;

// Any destination but the printer is planned as a file.
ResultsShownOn shownOn(ReportDestination destination) {
    return destination == ReportDestination::Printer ? ResultsShownOn::Printer
                                                     : ResultsShownOn::File;
}

// Takes the destination from the sink itself, so the plan fits where the lines go.
// prepareMailingReport is given no sink and passes its destination directly; the two must agree.
MailingResultsPlan planOf(const OfferEntry& entry, const AnalysisResults& results,
                          const ScreenState& screen, const ReportSink& sink) {
    return planMailingResults(entry, results, screen, shownOn(sink.destination()));
}

// Each line is built from labels, with their own blanks, and figures, until endLine closes it. For
// a file two line ends come before the first label; the printer gets none. The two line ends at
// the close leave an empty line before the breakeven statement.
void writeOfferLines(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results) {
    if (!sink.toPrinter()) {
        sink.endLine();
        sink.endLine();
    }
    sink.writeText(" Number mailed:  ");
    writeTiered(sink, tiers::quantity, entry.quantityMailed);
    sink.writeText("         In-mail cost per thousand: ");
    writeTiered(sink, tiers::costPerThousand, entry.costPerThousand);
    // The printer's line is ended by the next text, which never fits after it.
    if (!sink.toPrinter()) {
        sink.endLine();
    }

    sink.writeText(" Total in-mail cost: ");
    writeTiered(sink, tiers::mediaCost, entry.mediaCost);
    sink.writeText("             Sales per order: ");
    writeTiered(sink, tiers::price, entry.sellingPrice);
    sink.endLine();

    sink.writeText(" Fulfillment cost per order: ");
    printTiered(sink, tiers::fulfillmentCost, entry.fulfillmentCost);
    // Only a file moves on to the next print zone before the margin; on the printer its label
    // follows the fulfillment cost directly.
    if (!sink.toPrinter()) {
        sink.writeText("  ");
        sink.nextZone();
    }
    sink.writeText(" Margin per order: ");
    writeTiered(sink, tiers::margin, results.marginPerOrder);
    sink.endLine();
    sink.endLine();
}

// Returns false for the short statement, which has no initial and net orders lines, and
// where no breakeven is stated.
bool writeBreakevenStatement(ReportSink& sink, const OfferEntry& entry,
                             const AnalysisResults& results, BreakevenCase c, RatesInPlay rates) {
    if (c != BreakevenCase::Reached) {
        // As on the results screen: a breakeven the solver never reached is not stated.
        printBreakevenLines(sink, entry, results, c, rates);
        return false;
    }
    // The longer wordings leave their line open after "Initial orders at breakeven: " and return
    // true, so that writeBreakevenOrders can put the count there. RatesInPlay::None prints its own
    // order count, closes the line and returns false. Under Both, with 5 percent unpaid and 10
    // returned, the first line gives the two rates and ends in "breakeven"; the second starts with
    // "is" and the response.
    switch (rates) {
    case RatesInPlay::None:
        sink.writePicture(" With no unpaids or returns, breakeven response is: ###.####",
                          results.breakeven.responsePct);
        sink.writeText(" percent.");
        sink.endLine();
        sink.writePicture(" Number of orders at breakeven: ###,###,###", results.breakeven.orders);
        sink.endLine();
        return false;
    case RatesInPlay::ReturnsOnly:
        sink.writePicture(" With no unpaid orders, but with ###.## ", entry.returnRatePct);
        sink.writeText(" percent returned, breakeven");
        sink.endLine();
        sink.writePicture(" is ###.####", results.breakeven.responsePct);
        break;
    case RatesInPlay::UnpaidsOnly:
        sink.writePicture(" With ##.##", entry.unpaidRatePct);
        sink.writeText(" percent unpaid and no returns, breakeven response");
        sink.endLine();
        sink.writePicture(" is ####.####", results.breakeven.responsePct);
        break;
    case RatesInPlay::Both:
    case RatesInPlay::Negative:
        sink.writePicture(" With ##.##", entry.unpaidRatePct);
        sink.writePicture(" percent unpaid and  ##.##", entry.returnRatePct);
        sink.writeText(" percent returned, breakeven");
        sink.endLine();
        sink.writePicture(" is ####.####", results.breakeven.responsePct);
        break;
    }
    sink.writeText(" percent.   Initial orders at breakeven: ");
    return true;
}

// Call it only after writeBreakevenStatement has returned true: the first count completes the line
// left open there.
void writeBreakevenOrders(ReportSink& sink, const AnalysisResults& results) {
    printTiered(sink, orderCountTiers, results.breakeven.orders);
    sink.endLine();
    sink.writeText(" Net orders at breakeven: ");
    printTiered(sink, orderCountTiers, results.breakeven.paidOrders);
    sink.endLine();
}

// After writeBreakevenOrders, which has closed its line, the first line end here leaves an empty
// one.
void writeBreakevenTotals(ReportSink& sink, const OfferEntry& entry,
                          const AnalysisResults& results) {
    const bool printer = sink.toPrinter();
    sink.endLine();
    sink.writeText(" Total paid revenue: ");
    writeTiered(sink, tiers::breakevenRevenue, results.breakeven.paidRevenue);
    sink.writeText("          Total Costs: ");
    sink.writePicture(" $$###,###,###", results.breakeven.totalCosts);
    sink.endLine();
    sink.writePicture(" Contribution or Loss is: $$##", results.breakeven.profit);
    sink.writePicture(printer ? "         Profit per piece mailed: $$##"
                              : "                Profit per piece mailed: $$##",
                      results.breakeven.profitPerPiece);
    sink.endLine();
    sink.endLine();
    // With no orders received, the paid rate alone ends the block. With 40 received, say, the
    // initial response is stated first, then the paid rate and the share returned or unpaid.
    if (entry.ordersReceived == 0) {
        sink.writePlain(results.paidRatePct);
        sink.writeText(" percent of the orders have been paid.");
        sink.endLine();
        return;
    }
    sink.writeText(printer ? " Using the figures entered, initial response is "
                           : " Using the figures entered, the initial response is ");
    sink.writePlain(entry.actualResponsePct);
    sink.writeText(" percent.");
    sink.endLine();
    sink.endLine();
    sink.writePicture("###.##", results.paidRatePct);
    sink.writePicture(" percent of the initial orders have been paid, and ###.##",
                      entry.unpaidReturnedPct);
    // Too long for the printer's line, so the printer gives it a line of its own.
    sink.writeText(" percent have been returned or remain unpaid.");
    sink.endLine();
}

void writeResponseLine(ReportSink& sink, const AnalysisResults& results) {
    sink.endLine();
    sink.writeText(" An initial response of ");
    sink.writePlain(results.responsePct);
    sink.writeText(" percent pulls  ");
    writeTiered(sink, tiers::initialOrders, results.evaluation.initialOrders);
    sink.writeText("  orders.");
    sink.endLine();
}

void writeReturnAndUnpaidCosts(ReportSink& sink, const OfferEntry& entry,
                               const AnalysisResults& results) {
    writeTiered(sink, tiers::returnedOrders, results.evaluation.returnedOrders);
    sink.writePicture(" returns cost  $$#.## ", entry.returnOrderCost);
    // At an unpaid rate of 0 the sentence on returns ends its line, and "You collect and keep"
    // starts the next. At 5 the unpaid orders fill the rest of the line, their "each." opens the
    // next, and "You collect and keep" follows it there.
    if (entry.unpaidRatePct == 0) {
        sink.writeText(" each.");
        sink.endLine();
    } else {
        sink.writeText(" each. ");
        writeTiered(sink, tiers::unpaidOrders, results.evaluation.unpaidOrders);
        sink.writeText(" unpaid orders cost");
        sink.writePicture("$$#,###.##  ", entry.unpaidOrderCost);
        sink.endLine();
        sink.writeText(" each.");
    }
    sink.writePicture(sink.toPrinter() ? "     You collect and keep ###.###"
                                       : "    You collect and keep ###.###",
                      results.paidRatePct);
    sink.writeText("  percent of initial sales.");
    sink.endLine();
}

void writeProfitOrLoss(ReportSink& sink, const AnalysisResults& results) {
    const bool printer = sink.toPrinter();
    if (statesProfit(results.evaluation)) {
        // With the wider template the printer's line is 81 characters: the last wraps.
        sink.writeText(printer ? " Profit from this mailing: " : " Total Profit: ");
        writeTiered(sink, tiers::profit, results.evaluation.netProfit);
        sink.writePicture(printer ? "        Profit per piece mailed: $$###.##"
                                  : "             Profit per piece mailed: $$###.##",
                          results.evaluation.profitPerPiece);
    } else {
        // The label already says loss, so the amount comes from profitMagnitude rather than
        // netProfit, and the loss per piece stands in brackets.
        sink.writeText(" Total Loss: ");
        writeTiered(sink, tiers::loss, results.evaluation.profitMagnitude);
        sink.writeText("             Loss per piece mailed: ");
        sink.writePicture("($$###.##  )", results.evaluation.lossPerPiece);
    }
    sink.endLine();
}

// The cost of returns and unpaid orders is written only inside the gross sales block: without
// grossSalesLines, returnAndUnpaidCosts has no effect.
void writeEvaluation(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                     const MailingResultsPlan& plan) {
    writeResponseLine(sink, results);
    if (plan.grossSalesLines) {
        printGrossSalesAndPaidOrders(sink, results, tiers::grossSales.of(sink),
                                     tiers::paidOrders.of(sink));
        if (plan.returnAndUnpaidCosts) {
            writeReturnAndUnpaidCosts(sink, entry, results);
        }
    }
    printRevenueAndCosts(sink, results, tiers::paidRevenue.of(sink), tiers::totalCosts.of(sink));
    writeProfitOrLoss(sink, results);
    printPerOrderLines(sink, results);
}

} // namespace

// The results are changed here, not while writing, since writeMailingReport takes them as const.
// Gross sales worked out here stay in the caller's results after the report.
void prepareMailingReport(const OfferEntry& entry, AnalysisResults& results,
                          const ScreenState& screen, ReportDestination destination) {
    const MailingResultsPlan plan =
        planMailingResults(entry, results, screen, shownOn(destination));
    if (reportWorksOutGrossSales(plan)) {
        keepGrossSalesWorkedOut(results);
    }
}

void writeMailingReport(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                        const ScreenState& screen) {
    const MailingResultsPlan plan = planOf(entry, results, screen, sink);
    writeOfferLines(sink, entry, results);
    // False means that no line waits for an order count, so the order lines are left out.
    if (writeBreakevenStatement(sink, entry, results, plan.breakeven, plan.rates)) {
        writeBreakevenOrders(sink, results);
    }
    // The evaluation follows once the results screen has shown its breakeven totals, and
    // wherever the screen states no breakeven: there are no breakeven totals to restate.
    if (plan.breakevenTotals) {
        writeBreakevenTotals(sink, entry, results);
    } else {
        writeEvaluation(sink, entry, results, plan);
    }
}

} // namespace responda
