/*
 * Writes figures of the last evaluation to a line sink, working out none of them, so the
 * evaluation has to be up to date before a call. The three blocks are independent and keep no
 * state between them; their order on the page is up to the caller. Each one ends its last row, so
 * the next starts on a fresh one.
 */
#include "analysis/evaluation_lines.hpp"

#include "engine/evaluation.hpp"

namespace responda {

void printGrossSalesAndPaidOrders(LineSink& sink, const AnalysisResults& results,
                                  std::span<const Tier> grossSales,
                                  std::span<const Tier> paidOrders) {
    sink.print(" Gross sales before unpaid and returns adjustments:");
    printTiered(sink, grossSales, results.evaluation.grossSales);
    sink.endLine();
    sink.print(" After deducting unpaids and returns, ");
    sink.print(" the net number of paid orders");
    sink.endLine();
    sink.print(" is ");
    printTiered(sink, paidOrders, results.evaluation.paidOrders);
    sink.print(", netting a paid response of");
    sink.printPlain(results.evaluation.paidResponsePct);
    sink.print("  percent.");
    sink.endLine();
    sink.endLine();
}

// The leading endLine gives an empty row only when the previous row was already ended; otherwise
// it just ends that row.
void printRevenueAndCosts(LineSink& sink, const AnalysisResults& results,
                          std::span<const Tier> paidRevenue, std::span<const Tier> totalCosts) {
    sink.endLine();
    sink.print(" Total paid revenue: ");
    printTiered(sink, paidRevenue, results.evaluation.paidRevenue);
    sink.print("          Total Costs: ");
    printTiered(sink, totalCosts, results.evaluation.totalCosts);
    sink.endLine();
}

void printPerOrderLines(LineSink& sink, const AnalysisResults& results) {
    sink.print(" Media cost - initial order: ");
    sink.printPicture("$$###.##", results.evaluation.mediaCostPerOrder);
    sink.print("    Media cost - paid order: ");
    sink.printPicture("$$###.##", results.evaluation.mediaCostPerPaidOrder);
    sink.endLine();
    // Profit and loss are separate fields of the evaluation, so this test must pick the field as
    // well as the wording. The loss row sets the R.O.I. in parentheses. Both branches leave the
    // row open for the shared endLine below.
    if (earnsPerPaidOrder(results.evaluation)) {
        sink.print(" Profit per paid order: ");
        sink.printPicture("$$###.##", results.evaluation.profitPerPaidOrder);
        // The leading full stop closes the sentence of the amount.
        sink.printPicture(".             R.O.I.: ###.###%", results.evaluation.roiPct);
    } else {
        sink.print(" Loss per paid order: ");
        sink.printPicture("$$###.##", results.evaluation.lossPerPaidOrder);
        sink.printPicture("        R.O.I.:  (###.###%)", results.evaluation.roiPct);
    }
    sink.endLine();
}

} // namespace responda
