/*
 * Restates a space ad's results as lines in a sink, running from the offer through breakeven,
 * orders pulled, revenue and costs to profit or loss. prepareSpaceAdReport may change the
 * breakeven figures, so it has to run before writeSpaceAdReport, which only reads them. The writer
 * works out one plan and hands it, or parts of it, to the helpers whose wording depends on it.
 * Printer and file share these helpers, with the sink asked for its destination where a text or
 * template differs.
 */
#include "report/space_ad_report.hpp"

#include "analysis/breakeven_lines.hpp"
#include "engine/space_ad.hpp"
#include "model/codes.hpp"
#include "report/space_ad_report_tiers.hpp"
#include "spacead/space_ad_plan.hpp"
#include "spacead/space_ad_solve.hpp"

namespace responda {

namespace {

namespace tiers = space_ad_report;

// A picture is never moved to a new printer line, so the templates themselves must keep each line
// within 80 columns: the first takes 26 for the cost of space and 40 for the sales per order, 66
// in all.
void writeOfferLines(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results) {
    sink.endLine();
    sink.writeText("  Cost of Space:");
    sink.writePicture(" $$###,###", entry.mediaCost);
    sink.writePicture("            Sales per order: $$##,###.##", entry.sellingPrice);
    sink.endLine();
    sink.endLine();
    sink.writePicture("  Fulfillment cost: $$##,###.##", entry.fulfillmentCost);
    sink.writePicture("       Margin per order: $$##,###.##", results.marginPerOrder);
    sink.endLine();
    sink.endLine();
}

// The wording for the rates, up to the orders needed; false for the sentence without
// unpaids or returns, which the caller writes whole. A rate below 0 takes the file's
// unpaids wording and the printer's sentence without unpaids or returns.
bool writeRatesWording(ReportSink& sink, const OfferEntry& entry, RatesInPlay rates) {
    const bool printer = sink.toPrinter();
    const Figure& u = entry.unpaidRatePct;
    const Figure& r = entry.returnRatePct;
    switch (rates) {
    case RatesInPlay::Both:
        sink.writeText("  With");
        sink.writePlain(u);
        sink.writeText(" percent unpaid and");
        sink.writePlain(r);
        sink.writeText(printer ? " percent returns, you need " : " percent returns, you need");
        return true;
    case RatesInPlay::ReturnsOnly:
        sink.writeText("  With no unpaid orders, but with ");
        sink.writePlain(r);
        sink.writeText(" percent returns, you need");
        return true;
    case RatesInPlay::Negative:
        // Leaves before anything is written, as a return of false must: the caller then writes a
        // whole sentence of its own, which would otherwise follow half of this one.
        if (printer) {
            return false;
        }
        [[fallthrough]];
    case RatesInPlay::UnpaidsOnly:
        sink.writeText("  With");
        sink.writePlain(u);
        sink.writeText(printer ? " percent unpaid and no requests for returns, you need "
                               : " percent unpaid and no returns, you need");
        return true;
    case RatesInPlay::None:
        break;
    }
    return false;
}

void writeBreakevenSentence(ReportSink& sink, const OfferEntry& entry,
                            const AnalysisResults& results, const SpaceAdFigures& ad,
                            BreakevenCase c, RatesInPlay rates) {
    // As on the results screen: no breakeven stated where there is none.
    switch (c) {
    case BreakevenCase::PriceNotAboveFulfillment:
        sink.writeText(" With selling price below fulfiilment cost, you'll never break even.");
        sink.endLine();
        return;
    case BreakevenCase::Impossible:
        printBreakevenImpossible(sink, entry);
        return;
    case BreakevenCase::BeyondReach:
        printBreakevenBeyondReach(sink);
        return;
    case BreakevenCase::Failed:
        return;
    case BreakevenCase::Reached:
        break;
    }
    if (writeRatesWording(sink, entry, rates)) {
        // results.breakeven.orders picks the template and ad.breakevenOrdersShown is the number
        // printed in it. Breakeven orders of 1,200 are above 999 and below 9,999, so the number
        // goes through " #,###".
        printTiered(sink, tiers::breakevenWithRates, results.breakeven.orders,
                    ad.breakevenOrdersShown);
        sink.endLine();
        sink.writeText("  initial orders");
        printTiered(sink, breakevenPaidTiers, results.breakeven.paidOrders);
        sink.writeText("  paid orders you need to break even.");
        sink.endLine();
        return;
    }
    // The sink is already at column 0 after the offer lines, so this adds a blank line that the
    // wordings with rates go without.
    sink.endLine();
    sink.writeText(sink.toPrinter()
                       ? "  With no unpaid orders or requests for refunds, you need "
                       : "  With no unpaid orders and no requests for refunds, you need ");
    printTiered(sink, breakevenSentenceTiers, results.breakeven.orders, ad.breakevenOrdersShown);
    // The printer's line is ended by the closing text, which never fits after it.
    if (!sink.toPrinter()) {
        sink.endLine();
    }
    // The printer's sentence takes 58 columns before the figure, which leaves at most 22 for these
    // 23, so writeText starts a new line by itself.
    sink.writeText("  orders to break even.");
    sink.endLine();
}

void writeOrdersPulled(ReportSink& sink, const AnalysisResults& results, const SpaceAdFigures& ad,
                       const SpaceAdResultsPlan& plan) {
    const bool printer = sink.toPrinter();
    sink.endLine();
    sink.writeText(printer ? " This ad pulls  " : "  This ad pulls  ");
    if (plan.pullAtBreakeven) {
        printTiered(sink, pullAtBreakevenTiers, results.evaluation.initialOrders,
                    ad.initialOrdersShown);
    } else {
        writeTiered(sink, tiers::pull, results.evaluation.initialOrders, ad.initialOrdersShown);
    }
    // With no rates there is nothing to deduct, so the part ends here with two blank lines; the
    // longer form below ends with one.
    if (!plan.withRates) {
        sink.writeText(ad.inquiryAdFlag ? "  inquiries." : "  orders.");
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
    sink.writePicture(" is: ##,###,### ", results.evaluation.paidOrders);
    sink.endLine();
    sink.writeText(" ");
    printTiered(sink, returnedTiers, results.evaluation.returnedOrders);
    // The number of returned orders picks the template here too; unpaidOrders is only the number
    // printed.
    printTiered(sink, unpaidTiers, results.evaluation.returnedOrders,
                results.evaluation.unpaidOrders);
    sink.writeText("  are unpaid.");
    sink.endLine();
    sink.endLine();
}

// Starts without a line end of its own, because writeOrdersPulled leaves the sink at column 0
// below a blank line on both of its ways out.
void writeRevenueAndCosts(ReportSink& sink, const AnalysisResults& results) {
    sink.writeText(" Total paid revenue: ");
    printTiered(sink, revenueAndCostTiers, results.evaluation.paidRevenue);
    sink.writeText("          Total Costs: ");
    // The template of the costs follows the revenue.
    printTiered(sink, revenueAndCostTiers, results.evaluation.paidRevenue,
                results.evaluation.totalCosts);
    sink.endLine();
}

void writeMediaCostAndPerOrder(ReportSink& sink, const AnalysisResults& results,
                               const SpaceAdResultsPlan& plan) {
    const bool printer = sink.toPrinter();
    sink.endLine();
    if (!plan.withRates) {
        sink.writePicture("   Media cost per paid order: $$#,###.##",
                          results.evaluation.mediaCostPerPaidOrder);
    } else {
        sink.writeText(printer ? "  Media cost per order:" : " Media cost per order:");
        printTiered(sink, mediaCostPerOrderTiers, results.evaluation.mediaCostPerOrder);
        sink.writePicture(printer ? "      Media cost per paid order: $$#,###.##"
                                  : "       Media cost per paid order: $$#,###.##",
                          results.evaluation.mediaCostPerPaidOrder);
    }
    sink.endLine();
    sink.endLine();
    // The plan has a flag of its own for this, separate from the one for the total, so the
    // caller's branch does not settle which of the two is written.
    if (plan.profitPerOrder) {
        sink.writePicture("  Profit per order is: $$#,###.##",
                          results.evaluation.profitPerPaidOrder);
    } else {
        sink.writeText("  ");
        sink.writeText(" Loss per paid order: ");
        sink.writePicture("( $$#,###.## )", results.evaluation.lossPerPaidOrder);
    }
    sink.endLine();
}

// A profit is followed by the media cost and per-order lines, a loss by either those or the cost
// per inquiry. The inquiry flag is read only after the profit branch has returned.
void writeProfitOrLoss(ReportSink& sink, const AnalysisResults& results,
                       const SpaceAdResultsPlan& plan) {
    sink.endLine();
    if (plan.profit) {
        sink.writeText("  Total profit: ");
        printTiered(sink, adProfitTiers, results.evaluation.netProfit);
        sink.endLine();
        writeMediaCostAndPerOrder(sink, results, plan);
        return;
    }
    // The amount comes from profitMagnitude, and the template's brackets mark it as a loss. A loss
    // of 12,500 is beyond the 9,999 tier and so gets the wider ( $$###,###.## ).
    printTiered(sink, tiers::loss, results.evaluation.profitMagnitude);
    sink.endLine();
    if (!plan.costPerInquiry) {
        writeMediaCostAndPerOrder(sink, results, plan);
        return;
    }
    sink.endLine();
    sink.writeText(sink.toPrinter() ? "    Cost per inquiry name is:"
                                    : "   Cost per inquiry name is:");
    // The cost per inquiry is the value of lossPerPaidOrder under another label, so a change to
    // how that figure is worked out shows here too.
    sink.writePicture("$$#,###.##", results.evaluation.lossPerPaidOrder);
    sink.endLine();
}

} // namespace

void prepareSpaceAdReport(const OfferEntry& entry, AnalysisResults& results,
                          const SpaceAdFigures& ad, const ScreenState& screen) {
    // The test asks only whether the plan holds a breakeven case, whichever it is, so
    // countBreakevenOrders is called even when the sentence will say that breakeven is impossible.
    if (planSpaceAdResults(entry, results, ad, screen).breakeven) {
        countBreakevenOrders(results);
    }
}

void writeSpaceAdReport(ReportSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                        const SpaceAdFigures& ad, const ScreenState& screen) {
    // Planned again instead of taken from prepareSpaceAdReport, whose own plan was made before it
    // changed the results.
    const SpaceAdResultsPlan plan = planSpaceAdResults(entry, results, ad, screen);
    writeOfferLines(sink, entry, results);
    if (plan.breakeven) {
        writeBreakevenSentence(sink, entry, results, ad, *plan.breakeven, plan.rates);
    }
    writeOrdersPulled(sink, results, ad, plan);
    writeRevenueAndCosts(sink, results);
    writeProfitOrLoss(sink, results, plan);
}

} // namespace responda
