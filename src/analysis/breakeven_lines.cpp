/*
 * Prints the part of the results screen that states the breakeven. The case is settled first: a
 * breakeven that can't be stated gets its own message or nothing, and only a reached one goes on
 * to wording chosen by the unpaid and return rates. When rates are in play, the statement ends in
 * shared rows for the response, the initial orders and the net orders. Figures are printed as
 * given; nothing is solved here.
 */
#include "analysis/breakeven_lines.hpp"

#include "analysis/mailing_tiers.hpp"

namespace responda {

namespace {

// Net orders are what remains after unpaid and returned ones: of 100 initial orders with 10
// percent unpaid and 5 percent returned, 85.
void printNetOrders(LineSink& sink, const AnalysisResults& results) {
    sink.print(" Net orders at breakeven: ");
    printTiered(sink, orderCountTiers, results.breakeven.paidOrders);
    sink.endLine();
}

// The second row of a stated breakeven with rates: the response and the initial orders.
void printResponseAndOrders(LineSink& sink, const AnalysisResults& results,
                            std::string_view responsePicture) {
    // The picture finishes the sentence the caller's first row began, so its wording must follow
    // on from that row.
    sink.printPicture(responsePicture, results.breakeven.responsePct);
    sink.print(" percent.   Initial orders at breakeven: ");
    printTiered(sink, orderCountTiers, results.breakeven.orders);
    sink.endLine();
    printNetOrders(sink, results);
}

} // namespace

// The solver's cap lowers the response but not the order estimate, so the two would no longer
// agree if printed together.
void printBreakevenBeyondReach(LineSink& sink) {
    sink.printLine("  With the figures entered, there's no realistic hope of breaking even.");
}

void printBreakevenImpossible(LineSink& sink, const OfferEntry& entry) {
    sink.printPicture("  With ##.##", entry.unpaidRatePct);
    sink.printPicture(" percent unpaid, ##.##", entry.returnRatePct);
    sink.print(" returned, breakeven is impossible. ");
    sink.endLine();
    sink.printLine("  Keep more of your sales, increase your margin, or play the state lottery.");
}

void printBreakevenLines(LineSink& sink, const OfferEntry& entry, const AnalysisResults& results,
                         BreakevenCase c, RatesInPlay rates) {
    switch (c) {
    case BreakevenCase::PriceNotAboveFulfillment:
        sink.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        printBreakevenImpossible(sink, entry);
        return;
    case BreakevenCase::BeyondReach:
        printBreakevenBeyondReach(sink);
        return;
    // Prints nothing, since a failed solve leaves no breakeven to state.
    case BreakevenCase::Failed:
        return;
    case BreakevenCase::Reached:
        break;
    }
    // Only a reached breakeven gets here.
    switch (rates) {
    case RatesInPlay::None:
        sink.printPicture(" With no unpaids or returns, breakeven response is: ###.####",
                          results.breakeven.responsePct);
        sink.print(" percent.");
        sink.endLine();
        // Without unpaids or returns, initial and net orders are equal, so one count is enough.
        sink.printPicture(" Number of orders at breakeven: ###,###,###", results.breakeven.orders);
        sink.endLine();
        return;
    case RatesInPlay::ReturnsOnly:
        sink.printPicture(" With no unpaid orders, but with ###.## ", entry.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, results, " response is: ###.####");
        return;
    case RatesInPlay::UnpaidsOnly:
        sink.printPicture(" With ##.##", entry.unpaidRatePct);
        // Kept on purpose: docs/behaviour.md, Mailing results and options.
        sink.print(" percent unpaid and no returns, breakeven reseponse");
        sink.endLine();
        printResponseAndOrders(sink, results, " is: ###.####");
        return;
    case RatesInPlay::Both:
    // Negative rates share this wording, which shows both rates as entered.
    case RatesInPlay::Negative:
        sink.printPicture(" With ##.##", entry.unpaidRatePct);
        sink.printPicture(" percent unpaid and  ##.##", entry.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, results, " response is: ###.####");
        return;
    }
}

} // namespace responda
