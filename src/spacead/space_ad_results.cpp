#include "spacead/space_ad_results.hpp"

#include "analysis/breakeven_lines.hpp"
#include "console/answers.hpp"
#include "console/count_answer.hpp"
#include "console/figure_tiers.hpp"
#include "engine/round_orders.hpp"
#include "engine/space_ad.hpp"
#include "engine/space_ad_scale.hpp"
#include "model/codes.hpp"
#include "spacead/reorder.hpp"
#include "spacead/space_ad_plan.hpp"
#include "spacead/space_ad_solve.hpp"
#include "spacead/space_ad_tiers.hpp"

#include <string>

namespace responda {

namespace {

constexpr int OrdersQuestionRow = 22;

// The orders to break even and the paid orders they net, after a wording with rates.
void printBreakevenCounts(LineSink& out, const MailingAnalysis& m, const SpaceAdFigures& ad) {
    printTiered(out, breakevenWithRatesTiers, m.breakeven.orders, ad.breakevenOrdersShown);
    out.endLine();
    out.print("  initial orders");
    printTiered(out, breakevenPaidTiers, m.breakeven.paidOrders);
    out.print("  paid orders you need to break even.");
    out.endLine();
}

void printAdBreakevenLines(LineSink& out, const MailingAnalysis& m, const SpaceAdFigures& ad,
                           BreakevenCase c, RatesInPlay rates) {
    const Figure& u = m.unpaidRatePct;
    const Figure& r = m.returnRatePct;
    switch (c) {
    case BreakevenCase::PriceNotAboveFulfillment:
        out.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        printBreakevenImpossible(out, m);
        return;
    case BreakevenCase::BeyondReach:
        printBreakevenBeyondReach(out);
        return;
    case BreakevenCase::Failed:
        return;
    case BreakevenCase::Reached:
        break;
    }
    switch (rates) {
    case RatesInPlay::Both:
        out.print("  With");
        out.printPlain(u);
        out.print(" percent unpaid and");
        out.printPlain(r);
        out.print(" percent returns, you need ");
        break;
    case RatesInPlay::ReturnsOnly:
        out.print("  With no unpaid orders, but with ");
        out.printPlain(r);
        out.print(" percent returns, you need");
        break;
    case RatesInPlay::None:
        out.endLine();
        out.print("  With no unpaid orders or requests for refunds, you need ");
        printTiered(out, breakevenSentenceTiers, m.breakeven.orders, ad.breakevenOrdersShown);
        out.print("  orders to break even.");
        out.endLine();
        return;
    case RatesInPlay::UnpaidsOnly:
    case RatesInPlay::Negative:
        out.print("  With");
        out.printPlain(u);
        out.print(" percent unpaid and no requests for returns, you need ");
        break;
    }
    printBreakevenCounts(out, m, ad);
}

void printOrdersPulled(LineSink& out, const MailingAnalysis& m, const SpaceAdFigures& ad,
                       const SpaceAdResultsPlan& plan) {
    out.endLine();
    out.print("  This ad pulls  ");
    const std::span<const Tier> tiers = plan.pullAtBreakeven
                                            ? std::span<const Tier>(pullAtBreakevenTiers)
                                            : std::span<const Tier>(pullTiers);
    printTiered(out, tiers, m.evaluation.initialOrders, ad.initialOrdersShown);
    if (!plan.withRates) {
        out.print(ad.inquiryAd ? "  inquiries." : "  orders.");
        out.endLine();
        out.endLine();
        out.endLine();
        return;
    }
    out.print("  orders.   After deducting unpaids and returns, ");
    out.endLine();
    out.print(" ");
    out.print(" the net number of paid orders");
    out.printPicture(" is: ##,###,### ", m.evaluation.paidOrders);
    out.endLine();
    if (!plan.returnedAndUnpaidCounts) {
        return;
    }
    out.print(" ");
    printTiered(out, returnedTiers, m.evaluation.returnedOrders);
    printTiered(out, unpaidTiers, m.evaluation.returnedOrders, m.evaluation.unpaidOrders);
    out.print("  are unpaid.");
    out.endLine();
    out.endLine();
}

void printRevenueAndCosts(LineSink& out, const MailingAnalysis& m) {
    out.print(" ");
    out.print(" Total paid revenue: ");
    printTiered(out, revenueAndCostTiers, m.evaluation.paidRevenue);
    out.print("          Total Costs: ");
    printTiered(out, revenueAndCostTiers, m.evaluation.paidRevenue, m.evaluation.totalCosts);
    out.endLine();
}

void printMediaCostAndPerOrder(LineSink& out, const MailingAnalysis& m,
                               const SpaceAdResultsPlan& plan) {
    out.endLine();
    if (!plan.withRates) {
        out.printPicture("   Media cost per paid order: $$#,###.##",
                         m.evaluation.mediaCostPerPaidOrder);
    } else {
        out.print("  Media cost per order:");
        printTiered(out, mediaCostPerOrderTiers, m.evaluation.mediaCostPerOrder);
        out.printPicture("       Media cost per paid order: $$#,###.##",
                         m.evaluation.mediaCostPerPaidOrder);
    }
    out.endLine();
    out.endLine();
    if (plan.profitPerOrder) {
        out.printPicture("   Profit per order is: $$#,###.##", m.evaluation.profitPerPaidOrder);
    } else {
        out.print("  ");
        out.print(" Loss per paid order: ");
        out.printPicture("( $$#,###.## )", m.evaluation.lossPerPaidOrder);
    }
    out.endLine();
}

void printProfitOrLoss(LineSink& out, const MailingAnalysis& m, const SpaceAdResultsPlan& plan) {
    out.endLine();
    if (plan.profit) {
        out.print("  Total profit: ");
        printTiered(out, adProfitTiers, m.evaluation.netProfit);
        out.endLine();
        printMediaCostAndPerOrder(out, m, plan);
        return;
    }
    printTiered(out, adLossTiers, m.evaluation.profitMagnitude);
    out.endLine();
    if (plan.costPerInquiry) {
        out.endLine();
        out.print("    Cost per inquiry name is:");
        out.printPicture("$$#,###.##", m.evaluation.lossPerPaidOrder);
        out.endLine();
        return;
    }
    printMediaCostAndPerOrder(out, m, plan);
}

// The display counts, and the breakeven of a fraction of an order lifted to one.
void prepareForDrawing(MailingAnalysis& m, SpaceAdFigures& ad, const ScreenState& screen) {
    keepBreakevenOrdersShown(ad, m.breakeven.orders);
    if (planSpaceAdResults(m, ad, screen).breakeven) {
        countBreakevenOrders(m);
    }
    const RoundedOrders initialShown = roundOrders(m.evaluation.initialOrders);
    ad.initialOrdersShown = initialShown.shown;
    ad.ordersRemainder = initialShown.remainder;
}

void printOrdersQuestion(Console& console) {
    console.printLine(
        "  Enter number of orders received -OR- press F2 for last calculated response.");
    console.printLine("                For options menu, just press enter <cr>.");
}

} // namespace

Step askOrdersReceived(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    SpaceAdFigures& ad = session.spaceAd;
    console.locate(OrdersQuestionRow, 1);
    // A negative count of orders has no meaning: asked again below the answer.
    const std::string answer = askUnlessNegative(console, printOrdersQuestion);
    m.responsePct = answerValue(answer);
    if (answer == RESTORE_ANSWER) {
        m.responsePct =
            m.breakeven.responsePct != 0 ? m.breakeven.responsePct : ad.enteredResponsePct;
        return Step::EvaluateSpaceAdResults;
    }
    if (m.responsePct == 0) {
        return Step::SpaceAdOptionsMenu;
    }
    m.responsePct = spaceAdResponseForOrders(m.responsePct.value());
    ad.enteredResponsePct = m.responsePct;
    return Step::EvaluateSpaceAdResults;
}

Step evaluateSpaceAdResults(Session& session) {
    session.recovery = Recovery::General;
    keepComputed(session.analysis, [&] {
        return evaluatedAtResponse(session.analysis, session.analysis, spaceAdEvaluation);
    });
    return Step::ShowSpaceAdResults;
}

Step showSpaceAdResults(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    prepareForDrawing(m, session.spaceAd, session.screen);
    console.clear();
    console.locate(3, 2);
    printSpaceAdResults(console, m, session.spaceAd, session.screen);
    if (!planSpaceAdResults(m, session.spaceAd, session.screen).reorderLines) {
        return Step::AskOrdersReceived;
    }
    session.screen.spaceAdOption = SpaceAdOption::None;
    console.endLine();
    console.print(" Hit enter to return to previous screen. ");
    askNumber(console, "> ");
    return Step::ShowSpaceAdResults;
}

void printSpaceAdResults(LineSink& out, const MailingAnalysis& m, const SpaceAdFigures& ad,
                         const ScreenState& screen) {
    out.print(" Cost of Space: ");
    printTiered(out, spaceCostTiers, m.mediaCost);
    out.printPicture("            Sales per order: $$##,###.##", m.sellingPrice);
    out.endLine();
    out.endLine();
    printTiered(out, resultsFulfillmentTiers, m.fulfillmentCost);
    out.printPicture("          Margin per order: $$##,###.##", m.marginPerOrder);
    out.endLine();
    out.endLine();
    const SpaceAdResultsPlan plan = planSpaceAdResults(m, ad, screen);
    if (plan.breakeven) {
        printAdBreakevenLines(out, m, ad, *plan.breakeven, plan.rates);
    }
    printOrdersPulled(out, m, ad, plan);
    printRevenueAndCosts(out, m);
    printProfitOrLoss(out, m, plan);
    if (plan.reorderLines) {
        printReorderLines(out, ad.reorder, m.evaluation);
    }
}

} // namespace responda
