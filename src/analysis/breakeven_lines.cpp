#include "analysis/breakeven_lines.hpp"

#include "analysis/computation.hpp"
#include "analysis/figure_tiers.hpp"

namespace responda {

namespace {

void setBreakevenCountsForDisplay(MailingAnalysis& m) {
    m.breakevenOrders = Ext(m.breakevenResponsePct) / 100 * m.quantityMailed;
    m.breakevenPaidOrders = Ext(m.paidRatePct) / 100 * m.breakevenOrders;
    if (m.breakevenOrders < 1) {
        m.breakevenOrders = 1;
    }
}

void printNetOrders(LineSink& sink, const MailingAnalysis& m) {
    sink.print(" Net orders at breakeven: ");
    printTiered(sink, orderCountTiers, m.breakevenPaidOrders);
    sink.endLine();
}

// The second row of a stated breakeven with rates: the response and the initial orders.
void printResponseAndOrders(LineSink& sink, const MailingAnalysis& m,
                            std::string_view responsePicture) {
    sink.printPicture(responsePicture, m.breakevenResponsePct);
    sink.print(" percent.   Initial orders at breakeven: ");
    printTiered(sink, orderCountTiers, m.breakevenOrders);
    sink.endLine();
    printNetOrders(sink, m);
}

} // namespace

BreakevenCase breakevenCase(const MailingAnalysis& m) {
    if (m.priceBelowFulfillment == 1) {
        return BreakevenCase::PriceBelowFulfillment;
    }
    if (m.noBreakevenFlag == 1) {
        return BreakevenCase::Impossible;
    }
    if (m.breakevenResponsePct >= ResponseCap) {
        return BreakevenCase::Hopeless;
    }
    if (m.unpaidRatePct == 0 && m.returnRatePct == 0) {
        return BreakevenCase::NoUnpaidsOrReturns;
    }
    if (m.unpaidRatePct == 0 && m.returnRatePct > 0) {
        return BreakevenCase::ReturnsOnly;
    }
    if (m.unpaidRatePct > 0 && m.returnRatePct == 0) {
        return BreakevenCase::UnpaidsOnly;
    }
    return BreakevenCase::UnpaidsAndReturns;
}

void printBreakevenImpossible(LineSink& sink, const MailingAnalysis& m) {
    sink.printPicture("  With ##.##", m.unpaidRatePct);
    sink.printPicture(" percent unpaid, ##.##", m.returnRatePct);
    sink.print(" returned, breakeven is impossible. ");
    sink.endLine();
    sink.printLine("  Keep more of your sales, increase your margin, or play the state lottery.");
}

bool statesBreakeven(BreakevenCase c) {
    return c != BreakevenCase::PriceBelowFulfillment && c != BreakevenCase::Impossible &&
           c != BreakevenCase::Hopeless;
}

BreakevenCase prepareBreakevenLines(MailingAnalysis& m) {
    setBreakevenCountsForDisplay(m);
    const BreakevenCase c = breakevenCase(m);
    // The profit lines follow at once, at the response under evaluation.
    if (c == BreakevenCase::PriceBelowFulfillment || c == BreakevenCase::Impossible) {
        evaluateAtResponse(m);
    }
    return c;
}

void printBreakevenLines(LineSink& sink, const MailingAnalysis& m, BreakevenCase c) {
    switch (c) {
    case BreakevenCase::PriceBelowFulfillment:
        sink.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        printBreakevenImpossible(sink, m);
        return;
    case BreakevenCase::Hopeless:
        sink.printLine("  With the figures entered, there's no realistic hope of breaking even.");
        return;
    case BreakevenCase::NoUnpaidsOrReturns:
        sink.printPicture(" With no unpaids or returns, breakeven response is: ###.####",
                          m.breakevenResponsePct);
        sink.print(" percent.");
        sink.endLine();
        sink.printPicture(" Number of orders at breakeven: ###,###,###", m.breakevenOrders);
        sink.endLine();
        return;
    case BreakevenCase::ReturnsOnly:
        sink.printPicture(" With no unpaid orders, but with ###.## ", m.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, m, " response is: ###.####");
        return;
    case BreakevenCase::UnpaidsOnly:
        sink.printPicture(" With ##.##", m.unpaidRatePct);
        // Kept on purpose: docs/behaviour.md, Mailing results and options.
        sink.print(" percent unpaid and no returns, breakeven reseponse");
        sink.endLine();
        printResponseAndOrders(sink, m, " is: ###.####");
        return;
    case BreakevenCase::UnpaidsAndReturns:
        sink.printPicture(" With ##.##", m.unpaidRatePct);
        sink.printPicture(" percent unpaid and  ##.##", m.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, m, " response is: ###.####");
        return;
    }
}

} // namespace responda
