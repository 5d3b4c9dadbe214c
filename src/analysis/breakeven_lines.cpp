#include "analysis/breakeven_lines.hpp"

#include "analysis/mailing_tiers.hpp"

namespace responda {

namespace {

void printNetOrders(LineSink& sink, const MailingAnalysis& m) {
    sink.print(" Net orders at breakeven: ");
    printTiered(sink, orderCountTiers, m.breakeven.paidOrders);
    sink.endLine();
}

// The second row of a stated breakeven with rates: the response and the initial orders.
void printResponseAndOrders(LineSink& sink, const MailingAnalysis& m,
                            std::string_view responsePicture) {
    sink.printPicture(responsePicture, m.breakeven.responsePct);
    sink.print(" percent.   Initial orders at breakeven: ");
    printTiered(sink, orderCountTiers, m.breakeven.orders);
    sink.endLine();
    printNetOrders(sink, m);
}

} // namespace

void printBreakevenBeyondReach(LineSink& sink) {
    sink.printLine("  With the figures entered, there's no realistic hope of breaking even.");
}

void printBreakevenImpossible(LineSink& sink, const MailingAnalysis& m) {
    sink.printPicture("  With ##.##", m.unpaidRatePct);
    sink.printPicture(" percent unpaid, ##.##", m.returnRatePct);
    sink.print(" returned, breakeven is impossible. ");
    sink.endLine();
    sink.printLine("  Keep more of your sales, increase your margin, or play the state lottery.");
}

void printBreakevenLines(LineSink& sink, const MailingAnalysis& m, BreakevenCase c,
                         RatesInPlay rates) {
    switch (c) {
    case BreakevenCase::PriceNotAboveFulfillment:
        sink.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        printBreakevenImpossible(sink, m);
        return;
    case BreakevenCase::BeyondReach:
        printBreakevenBeyondReach(sink);
        return;
    case BreakevenCase::Failed:
        return;
    case BreakevenCase::Reached:
        break;
    }
    switch (rates) {
    case RatesInPlay::None:
        sink.printPicture(" With no unpaids or returns, breakeven response is: ###.####",
                          m.breakeven.responsePct);
        sink.print(" percent.");
        sink.endLine();
        sink.printPicture(" Number of orders at breakeven: ###,###,###", m.breakeven.orders);
        sink.endLine();
        return;
    case RatesInPlay::ReturnsOnly:
        sink.printPicture(" With no unpaid orders, but with ###.## ", m.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, m, " response is: ###.####");
        return;
    case RatesInPlay::UnpaidsOnly:
        sink.printPicture(" With ##.##", m.unpaidRatePct);
        // Kept on purpose: docs/behaviour.md, Mailing results and options.
        sink.print(" percent unpaid and no returns, breakeven reseponse");
        sink.endLine();
        printResponseAndOrders(sink, m, " is: ###.####");
        return;
    case RatesInPlay::Both:
    case RatesInPlay::Negative:
        sink.printPicture(" With ##.##", m.unpaidRatePct);
        sink.printPicture(" percent unpaid and  ##.##", m.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, m, " response is: ###.####");
        return;
    }
}

} // namespace responda
