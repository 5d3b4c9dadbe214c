#include "report/space_ad_report.hpp"

#include "analysis/breakeven_lines.hpp"
#include "engine/space_ad.hpp"
#include "model/codes.hpp"
#include "report/space_ad_report_tiers.hpp"

namespace responda {

namespace {

namespace tiers = space_ad_report;

void writeOfferLines(ReportSink& sink, const MailingAnalysis& m) {
    sink.endLine();
    sink.writeText("  Cost of Space:");
    sink.writePicture(" $$###,###", m.mediaCost);
    sink.writePicture("            Sales per order: $$##,###.##", m.sellingPrice);
    sink.endLine();
    sink.endLine();
    sink.writePicture("  Fulfillment cost: $$##,###.##", m.fulfillmentCost);
    sink.writePicture("       Margin per order: $$##,###.##", m.marginPerOrder);
    sink.endLine();
    sink.endLine();
}

// The wording for the rates, up to the orders needed; false for the sentence without
// unpaids or returns, which the caller writes whole. The printer and the file test the
// unpaids-only wording differently.
bool writeRatesWording(ReportSink& sink, const MailingAnalysis& m) {
    const bool printer = sink.toPrinter();
    const Figure& u = m.unpaidRatePct;
    const Figure& r = m.returnRatePct;
    if (u > 0 && r > 0) {
        sink.writeText("  With");
        sink.writePlain(u);
        sink.writeText(" percent unpaid and");
        sink.writePlain(r);
        sink.writeText(printer ? " percent returns, you need " : " percent returns, you need");
        return true;
    }
    if (u == 0 && r > 0) {
        sink.writeText("  With no unpaid orders, but with ");
        sink.writePlain(r);
        sink.writeText(" percent returns, you need");
        return true;
    }
    const bool unpaidsOnly = printer ? u > 0 && r == 0 : !noUnpaidsOrReturns(m);
    if (!unpaidsOnly) {
        return false;
    }
    sink.writeText("  With");
    sink.writePlain(u);
    sink.writeText(printer ? " percent unpaid and no requests for returns, you need "
                           : " percent unpaid and no returns, you need");
    return true;
}

void writeBreakevenSentence(ReportSink& sink, const MailingAnalysis& m) {
    // As on the results screen: no breakeven stated where there is none.
    if (m.priceBelowFulfillment == 1) {
        sink.writeText(" With selling price below fulfiilment cost, you'll never break even.");
        sink.endLine();
        return;
    }
    if (m.noBreakevenFlag == 1) {
        printBreakevenImpossible(sink, m);
        return;
    }
    if (breakevenBeyondReach(m)) {
        printBreakevenBeyondReach(sink);
        return;
    }
    if (writeRatesWording(sink, m)) {
        printTiered(sink, tiers::breakevenWithRates, m.breakevenOrders,
                    m.spaceAd.breakevenOrdersShown);
        sink.endLine();
        sink.writeText("  initial orders");
        printTiered(sink, breakevenPaidTiers, m.breakevenPaidOrders);
        sink.writeText("  paid orders you need to break even.");
        sink.endLine();
        return;
    }
    sink.endLine();
    sink.writeText(sink.toPrinter()
                       ? "  With no unpaid orders or requests for refunds, you need "
                       : "  With no unpaid orders and no requests for refunds, you need ");
    printTiered(sink, breakevenSentenceTiers, m.breakevenOrders, m.spaceAd.breakevenOrdersShown);
    // The printer's line is ended by the closing text, which never fits after it.
    if (!sink.toPrinter()) {
        sink.endLine();
    }
    sink.writeText("  orders to break even.");
    sink.endLine();
}

void writeOrdersPulled(ReportSink& sink, const MailingAnalysis& m) {
    const bool printer = sink.toPrinter();
    sink.endLine();
    sink.writeText(printer ? " This ad pulls  " : "  This ad pulls  ");
    // At the breakeven response the count is written without blanks around it.
    if (m.responsePct == m.breakevenResponsePct) {
        printTiered(sink, pullAtBreakevenTiers, m.initialOrders, m.spaceAd.initialOrdersShown);
    } else {
        writeTiered(sink, tiers::pull, m.initialOrders, m.spaceAd.initialOrdersShown);
    }
    if (noUnpaidsOrReturns(m)) {
        sink.writeText(isInquiryAd(m) ? "  inquiries." : "  orders.");
        sink.endLine();
        sink.endLine();
        sink.endLine();
        return;
    }
    sink.writeText("  orders.   After deducting unpaids and returns, ");
    sink.endLine();
    if (!printer) {
        sink.writeText(" ");
    }
    sink.writeText(" the net number of paid orders");
    sink.writePicture(" is: ##,###,### ", m.paidOrders);
    sink.endLine();
    sink.writeText(" ");
    printTiered(sink, returnedTiers, m.returnedOrders);
    printTiered(sink, unpaidTiers, m.returnedOrders, m.unpaidOrders);
    sink.writeText("  are unpaid.");
    sink.endLine();
    sink.endLine();
}

void writeRevenueAndCosts(ReportSink& sink, const MailingAnalysis& m) {
    sink.writeText(" Total paid revenue: ");
    printTiered(sink, revenueAndCostTiers, m.paidRevenue);
    sink.writeText("          Total Costs: ");
    // The template of the costs follows the revenue.
    printTiered(sink, revenueAndCostTiers, m.paidRevenue, m.totalCosts);
    sink.endLine();
}

void writeMediaCostAndPerOrder(ReportSink& sink, const MailingAnalysis& m) {
    const bool printer = sink.toPrinter();
    sink.endLine();
    if (noUnpaidsOrReturns(m)) {
        sink.writePicture("   Media cost per paid order: $$#,###.##", m.mediaCostPerPaidOrder);
    } else {
        sink.writeText(printer ? "  Media cost per order:" : " Media cost per order:");
        printTiered(sink, mediaCostPerOrderTiers, m.mediaCostPerOrder);
        sink.writePicture(printer ? "      Media cost per paid order: $$#,###.##"
                                  : "       Media cost per paid order: $$#,###.##",
                          m.mediaCostPerPaidOrder);
    }
    sink.endLine();
    sink.endLine();
    if (m.profitPerPaidOrder > 0) {
        sink.writePicture("  Profit per order is: $$#,###.##", m.profitPerPaidOrder);
    } else {
        sink.writeText("  ");
        sink.writeText(" Loss per paid order: ");
        sink.writePicture("( $$#,###.## )", m.lossPerPaidOrder);
    }
    sink.endLine();
}

void writeProfitOrLoss(ReportSink& sink, const MailingAnalysis& m) {
    sink.endLine();
    if (m.netProfit >= 0) {
        sink.writeText("  Total profit: ");
        printTiered(sink, adProfitTiers, m.netProfit);
        sink.endLine();
        writeMediaCostAndPerOrder(sink, m);
        return;
    }
    printTiered(sink, tiers::loss, m.profitMagnitude);
    sink.endLine();
    if (!isInquiryAd(m)) {
        writeMediaCostAndPerOrder(sink, m);
        return;
    }
    sink.endLine();
    sink.writeText(sink.toPrinter() ? "    Cost per inquiry name is:"
                                    : "   Cost per inquiry name is:");
    sink.writePicture("$$#,###.##", m.lossPerPaidOrder);
    sink.endLine();
}

} // namespace

void prepareSpaceAdReport(MailingAnalysis& m) {
    if (!isInquiryAd(m)) {
        liftBreakevenToOneOrder(m);
    }
}

void writeSpaceAdReport(ReportSink& sink, const MailingAnalysis& m) {
    writeOfferLines(sink, m);
    if (!isInquiryAd(m)) {
        writeBreakevenSentence(sink, m);
    }
    writeOrdersPulled(sink, m);
    writeRevenueAndCosts(sink, m);
    writeProfitOrLoss(sink, m);
}

} // namespace responda
