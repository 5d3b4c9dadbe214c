/*
 * Words the breakeven part of a mailing's results, from figures the solver has already left in the
 * analysis. One function classifies the analysis into a single statement, a preparation step
 * rewrites the order counts for display, and the printing switch turns the statement into rows of
 * text. Preparation has to come before printing, because the printers take the analysis as const
 * and show the counts as they find them.
 */
#include "analysis/breakeven_lines.hpp"

#include "analysis/computation_steps.hpp"
#include "analysis/mailing_tiers.hpp"

namespace responda {

namespace {

// Overwrites the solver's order counts with ones derived from the stated response: 2.5 percent of
// 10,000 pieces gives 250 orders, and a paid rate of 80 percent gives 200 paid.
void setBreakevenCountsForDisplay(MailingAnalysis& m) {
    m.breakevenOrders = Ext(m.breakevenResponsePct) / 100 * m.quantityMailed;
    m.breakevenPaidOrders = Ext(m.paidRatePct) / 100 * m.breakevenOrders;
    // Raised only after the paid count is taken, so 0.4 orders at 80 percent paid shows 1 initial
    // order but keeps 0.32 paid.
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

// The order of the tests matters. The solver returns early on a price at or below fulfillment
// cost, before it resets noBreakevenFlag, so that flag may be stale and the price is tested first.
// An impossible breakeven can also carry a capped response, so it must be caught before the cap
// test.
BreakevenStatement breakevenStatement(const MailingAnalysis& m) {
    if (m.priceBelowFulfillment == 1) {
        return BreakevenStatement::PriceBelowFulfillment;
    }
    if (m.noBreakevenFlag == 1) {
        return BreakevenStatement::Impossible;
    }
    if (breakevenBeyondReach(m)) {
        return BreakevenStatement::Hopeless;
    }
    if (m.unpaidRatePct == 0 && m.returnRatePct == 0) {
        return BreakevenStatement::NoUnpaidsOrReturns;
    }
    if (m.unpaidRatePct == 0 && m.returnRatePct > 0) {
        return BreakevenStatement::ReturnsOnly;
    }
    if (m.unpaidRatePct > 0 && m.returnRatePct == 0) {
        return BreakevenStatement::UnpaidsOnly;
    }
    return BreakevenStatement::UnpaidsAndReturns;
}

bool breakevenBeyondReach(const MailingAnalysis& m) {
    // The solver cuts a larger response to exactly the cap, 2400 to 1800 for example, so the
    // comparison has to include equality.
    return m.breakevenResponsePct >= ResponseCap;
}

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

// Lists the exceptions, so a statement added to the enum counts as stating a breakeven unless it
// is excluded here.
bool statesBreakeven(BreakevenStatement c) {
    return c != BreakevenStatement::PriceBelowFulfillment && c != BreakevenStatement::Impossible &&
           c != BreakevenStatement::Hopeless;
}

void prepareBreakevenLines(MailingAnalysis& m) {
    setBreakevenCountsForDisplay(m);
    const BreakevenStatement c = breakevenStatement(m);
    // The profit lines follow at once, at the response under evaluation.
    if (c == BreakevenStatement::PriceBelowFulfillment || c == BreakevenStatement::Impossible) {
        // For these two statements refreshResultsChecks goes straight to the results without
        // evaluating. A hopeless breakeven sets neither flag and takes the usual evaluation step.
        evaluateMailing(m);
    }
}

void printBreakevenLines(LineSink& sink, const MailingAnalysis& m, BreakevenStatement c) {
    switch (c) {
    case BreakevenStatement::PriceBelowFulfillment:
        sink.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenStatement::Impossible:
        printBreakevenImpossible(sink, m);
        return;
    case BreakevenStatement::Hopeless:
        printBreakevenBeyondReach(sink);
        return;
    case BreakevenStatement::NoUnpaidsOrReturns:
        sink.printPicture(" With no unpaids or returns, breakeven response is: ###.####",
                          m.breakevenResponsePct);
        sink.print(" percent.");
        sink.endLine();
        // With nothing unpaid or returned, net orders would equal initial orders, so one count is
        // enough.
        sink.printPicture(" Number of orders at breakeven: ###,###,###", m.breakevenOrders);
        sink.endLine();
        return;
    case BreakevenStatement::ReturnsOnly:
        sink.printPicture(" With no unpaid orders, but with ###.## ", m.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, m, " response is: ###.####");
        return;
    case BreakevenStatement::UnpaidsOnly:
        sink.printPicture(" With ##.##", m.unpaidRatePct);
        // Kept on purpose: docs/behaviour.md, Mailing results and options.
        sink.print(" percent unpaid and no returns, breakeven reseponse");
        sink.endLine();
        // The row above already ends with the word for response, so this picture starts at "is".
        printResponseAndOrders(sink, m, " is: ###.####");
        return;
    case BreakevenStatement::UnpaidsAndReturns:
        sink.printPicture(" With ##.##", m.unpaidRatePct);
        sink.printPicture(" percent unpaid and  ##.##", m.returnRatePct);
        sink.print(" percent returned, breakeven");
        sink.endLine();
        printResponseAndOrders(sink, m, " response is: ###.####");
        return;
    }
}

} // namespace responda
