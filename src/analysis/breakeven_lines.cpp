#include "analysis/breakeven_lines.hpp"

#include "analysis/computation.hpp"
#include "analysis/figure_tiers.hpp"

#include <chrono>

namespace responda {

namespace {

// The short pause that lets the hopeless-breakeven line be read.
constexpr std::chrono::milliseconds HopelessPause{300};

void printNetOrders(Console& console, const MailingAnalysis& m) {
    console.print(" Net orders at breakeven: ");
    printTiered(console, orderCountTiers, m.breakevenPaidOrders);
    console.endLine();
}

// The second row of a stated breakeven with rates: the response and the initial orders.
void printResponseAndOrders(Console& console, const MailingAnalysis& m,
                            std::string_view responsePicture) {
    console.printPicture(responsePicture, m.breakevenResponsePct);
    console.print(" percent.   Initial orders at breakeven: ");
    printTiered(console, orderCountTiers, m.breakevenOrders);
    console.endLine();
    printNetOrders(console, m);
}

} // namespace

void printBreakevenImpossible(LineSink& out, const MailingAnalysis& m) {
    out.printPicture("  With ##.##", m.unpaidRatePct);
    out.printPicture(" percent unpaid, ##.##", m.returnRatePct);
    out.print(" returned, breakeven is impossible. ");
    out.endLine();
    out.printLine("  Keep more of your sales, increase your margin, or play the state lottery.");
}

BreakevenShown printBreakevenLines(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;

    if (m.priceBelowFulfillment == 1) {
        console.printLine(" With selling price below fulfiilment cost, you'll never break even.");
        evaluateAtResponse(m);
        return BreakevenShown::NoneReachable;
    }
    if (m.noBreakevenFlag == 1) {
        printBreakevenImpossible(console, m);
        evaluateAtResponse(m);
        return BreakevenShown::NoneReachable;
    }
    if (m.breakevenResponsePct >= ResponseCap) {
        console.printLine(
            "  With the figures entered, there's no realistic hope of breaking even.");
        console.pause(HopelessPause);
        return BreakevenShown::NoneReachable;
    }

    if (m.unpaidRatePct == 0 && m.returnRatePct == 0) {
        console.printPicture(" With no unpaids or returns, breakeven response is: ###.####",
                             m.breakevenResponsePct);
        console.print(" percent.");
        console.endLine();
        console.printPicture(" Number of orders at breakeven: ###,###,###", m.breakevenOrders);
        console.endLine();
    } else if (m.unpaidRatePct == 0 && m.returnRatePct > 0) {
        console.printPicture(" With no unpaid orders, but with ###.## ", m.returnRatePct);
        console.print(" percent returned, breakeven");
        console.endLine();
        printResponseAndOrders(console, m, " response is: ###.####");
    } else if (m.unpaidRatePct > 0 && m.returnRatePct == 0) {
        console.printPicture(" With ##.##", m.unpaidRatePct);
        console.print(" percent unpaid and no returns, breakeven reseponse");
        console.endLine();
        printResponseAndOrders(console, m, " is: ###.####");
    } else {
        console.printPicture(" With ##.##", m.unpaidRatePct);
        console.printPicture(" percent unpaid and  ##.##", m.returnRatePct);
        console.print(" percent returned, breakeven");
        console.endLine();
        printResponseAndOrders(console, m, " response is: ###.####");
    }
    return BreakevenShown::Statement;
}

} // namespace responda
