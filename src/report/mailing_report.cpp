#include "report/mailing_report.hpp"

#include "analysis/breakeven_lines.hpp"
#include "analysis/evaluation_lines.hpp"
#include "analysis/results_plan.hpp"
#include "engine/relations.hpp"
#include "model/codes.hpp"
#include "report/mailing_report_tiers.hpp"

namespace responda {

namespace {

namespace tiers = mailing_report;

ResultsShownOn shownOn(ReportDestination destination) {
    return destination == ReportDestination::Printer ? ResultsShownOn::Printer
                                                     : ResultsShownOn::File;
}

MailingResultsPlan planOf(const MailingAnalysis& m, const ScreenState& screen,
                          const ReportSink& sink) {
    return planMailingResults(m, screen, shownOn(sink.destination()));
}

void writeOfferLines(ReportSink& sink, const MailingAnalysis& m) {
    if (!sink.toPrinter()) {
        sink.endLine();
        sink.endLine();
    }
    sink.writeText(" Number mailed:  ");
    writeTiered(sink, tiers::quantity, m.quantityMailed);
    sink.writeText("         In-mail cost per thousand: ");
    writeTiered(sink, tiers::costPerThousand, m.costPerThousand);
    // The printer's line is ended by the next text, which never fits after it.
    if (!sink.toPrinter()) {
        sink.endLine();
    }

    sink.writeText(" Total in-mail cost: ");
    writeTiered(sink, tiers::mediaCost, m.mediaCost);
    sink.writeText("             Sales per order: ");
    writeTiered(sink, tiers::price, m.sellingPrice);
    sink.endLine();

    sink.writeText(" Fulfillment cost per order: ");
    printTiered(sink, tiers::fulfillmentCost, m.fulfillmentCost);
    if (!sink.toPrinter()) {
        sink.writeText("  ");
        sink.nextZone();
    }
    sink.writeText(" Margin per order: ");
    writeTiered(sink, tiers::margin, m.marginPerOrder);
    sink.endLine();
    sink.endLine();
}

// Returns false for the short statement, which has no initial and net orders lines, and
// where no breakeven is stated.
bool writeBreakevenStatement(ReportSink& sink, const MailingAnalysis& m, BreakevenCase c,
                             RatesInPlay rates) {
    if (c != BreakevenCase::Reached) {
        // As on the results screen: a breakeven the solver never reached is not stated.
        printBreakevenLines(sink, m, c, rates);
        return false;
    }
    switch (rates) {
    case RatesInPlay::None:
        sink.writePicture(" With no unpaids or returns, breakeven response is: ###.####",
                          m.breakeven.responsePct);
        sink.writeText(" percent.");
        sink.endLine();
        sink.writePicture(" Number of orders at breakeven: ###,###,###", m.breakeven.orders);
        sink.endLine();
        return false;
    case RatesInPlay::ReturnsOnly:
        sink.writePicture(" With no unpaid orders, but with ###.## ", m.returnRatePct);
        sink.writeText(" percent returned, breakeven");
        sink.endLine();
        sink.writePicture(" is ###.####", m.breakeven.responsePct);
        break;
    case RatesInPlay::UnpaidsOnly:
        sink.writePicture(" With ##.##", m.unpaidRatePct);
        sink.writeText(" percent unpaid and no returns, breakeven response");
        sink.endLine();
        sink.writePicture(" is ####.####", m.breakeven.responsePct);
        break;
    case RatesInPlay::Both:
    case RatesInPlay::Negative:
        sink.writePicture(" With ##.##", m.unpaidRatePct);
        sink.writePicture(" percent unpaid and  ##.##", m.returnRatePct);
        sink.writeText(" percent returned, breakeven");
        sink.endLine();
        sink.writePicture(" is ####.####", m.breakeven.responsePct);
        break;
    }
    sink.writeText(" percent.   Initial orders at breakeven: ");
    return true;
}

void writeBreakevenOrders(ReportSink& sink, const MailingAnalysis& m) {
    printTiered(sink, orderCountTiers, m.breakeven.orders);
    sink.endLine();
    sink.writeText(" Net orders at breakeven: ");
    printTiered(sink, orderCountTiers, m.breakeven.paidOrders);
    sink.endLine();
}

void writeBreakevenTotals(ReportSink& sink, const MailingAnalysis& m) {
    const bool printer = sink.toPrinter();
    sink.endLine();
    sink.writeText(" Total paid revenue: ");
    writeTiered(sink, tiers::breakevenRevenue, m.breakeven.paidRevenue);
    sink.writeText("          Total Costs: ");
    sink.writePicture(" $$###,###,###", m.breakeven.totalCosts);
    sink.endLine();
    sink.writePicture(" Contribution or Loss is: $$##", m.breakeven.profit);
    sink.writePicture(printer ? "         Profit per piece mailed: $$##"
                              : "                Profit per piece mailed: $$##",
                      m.breakeven.profitPerPiece);
    sink.endLine();
    sink.endLine();
    if (m.ordersReceived == 0) {
        sink.writePlain(m.paidRatePct);
        sink.writeText(" percent of the orders have been paid.");
        sink.endLine();
        return;
    }
    sink.writeText(printer ? " Using the figures entered, initial response is "
                           : " Using the figures entered, the initial response is ");
    sink.writePlain(m.actualResponsePct);
    sink.writeText(" percent.");
    sink.endLine();
    sink.endLine();
    sink.writePicture("###.##", m.paidRatePct);
    sink.writePicture(" percent of the initial orders have been paid, and ###.##",
                      m.unpaidReturnedPct);
    // Too long for the printer's line, so the printer gives it a line of its own.
    sink.writeText(" percent have been returned or remain unpaid.");
    sink.endLine();
}

void writeResponseLine(ReportSink& sink, const MailingAnalysis& m) {
    sink.endLine();
    sink.writeText(" An initial response of ");
    sink.writePlain(m.responsePct);
    sink.writeText(" percent pulls  ");
    writeTiered(sink, tiers::initialOrders, m.evaluation.initialOrders);
    sink.writeText("  orders.");
    sink.endLine();
}

void writeReturnAndUnpaidCosts(ReportSink& sink, const MailingAnalysis& m) {
    writeTiered(sink, tiers::returnedOrders, m.evaluation.returnedOrders);
    sink.writePicture(" returns cost  $$#.## ", m.returnOrderCost);
    if (m.unpaidRatePct == 0) {
        sink.writeText(" each.");
        sink.endLine();
    } else {
        sink.writeText(" each. ");
        writeTiered(sink, tiers::unpaidOrders, m.evaluation.unpaidOrders);
        sink.writeText(" unpaid orders cost");
        sink.writePicture("$$#,###.##  ", m.unpaidOrderCost);
        sink.endLine();
        sink.writeText(" each.");
    }
    sink.writePicture(sink.toPrinter() ? "     You collect and keep ###.###"
                                       : "    You collect and keep ###.###",
                      m.paidRatePct);
    sink.writeText("  percent of initial sales.");
    sink.endLine();
}

void writeProfitOrLoss(ReportSink& sink, const MailingAnalysis& m) {
    const bool printer = sink.toPrinter();
    if (m.evaluation.netProfit >= 0) {
        // With the wider template the printer's line is 81 characters: the last wraps.
        sink.writeText(printer ? " Profit from this mailing: " : " Total Profit: ");
        writeTiered(sink, tiers::profit, m.evaluation.netProfit);
        sink.writePicture(printer ? "        Profit per piece mailed: $$###.##"
                                  : "             Profit per piece mailed: $$###.##",
                          m.evaluation.profitPerPiece);
    } else {
        sink.writeText(" Total Loss: ");
        writeTiered(sink, tiers::loss, m.evaluation.profitMagnitude);
        sink.writeText("             Loss per piece mailed: ");
        sink.writePicture("($$###.##  )", m.evaluation.lossPerPiece);
    }
    sink.endLine();
}

void writeEvaluation(ReportSink& sink, const MailingAnalysis& m, const MailingResultsPlan& plan) {
    writeResponseLine(sink, m);
    if (plan.grossSalesLines) {
        printGrossSalesAndPaidOrders(sink, m, tiers::grossSales.of(sink),
                                     tiers::paidOrders.of(sink));
        if (plan.returnAndUnpaidCosts) {
            writeReturnAndUnpaidCosts(sink, m);
        }
    }
    printRevenueAndCosts(sink, m, tiers::paidRevenue.of(sink), tiers::totalCosts.of(sink));
    writeProfitOrLoss(sink, m);
    printPerOrderLines(sink, m);
}

} // namespace

void prepareMailingReport(MailingAnalysis& m, const ScreenState& screen,
                          ReportDestination destination) {
    const MailingResultsPlan plan = planMailingResults(m, screen, shownOn(destination));
    if (!plan.breakevenTotals && plan.grossSalesWorkedOut) {
        m.evaluation.grossSales =
            grossSalesFromPaidRevenue(m.evaluation.paidRevenue, m.paidRatePct);
    }
}

void writeMailingReport(ReportSink& sink, const MailingAnalysis& m, const ScreenState& screen) {
    const MailingResultsPlan plan = planOf(m, screen, sink);
    writeOfferLines(sink, m);
    if (writeBreakevenStatement(sink, m, plan.breakeven, plan.rates)) {
        writeBreakevenOrders(sink, m);
    }
    // The evaluation follows once the results screen has shown its breakeven totals, and
    // wherever the screen states no breakeven: there are no breakeven totals to restate.
    if (plan.breakevenTotals) {
        writeBreakevenTotals(sink, m);
    } else {
        writeEvaluation(sink, m, plan);
    }
}

} // namespace responda
