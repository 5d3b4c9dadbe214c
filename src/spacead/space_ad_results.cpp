/*
 * Runs the cycle of asking for orders, evaluating the ad at that response and drawing the results,
 * after which the question comes again. The response percent in the session's results links the
 * steps: the question sets it, the evaluation computes from it, and the drawing compares it with
 * the breakeven response. Before drawing, the counts to show are rounded into the ad's figures;
 * the print functions then only read, with one plan deciding which lines appear. A reorder
 * analysis adds a detour: its lines are drawn once, then the plain results return.
 */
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

// Fixed, because the question follows both the first screen and the results screen, whose heights
// vary with the case and the rates.
constexpr int OrdersQuestionRow = 22;

// The orders to break even and the paid orders they net, after a wording with rates.
void printBreakevenCounts(LineSink& out, const AnalysisResults& results, const SpaceAdFigures& ad) {
    printTiered(out, breakevenWithRatesTiers, results.breakeven.orders, ad.breakevenOrdersShown);
    out.endLine();
    out.print("  initial orders");
    printTiered(out, breakevenPaidTiers, results.breakeven.paidOrders);
    out.print("  paid orders you need to break even.");
    out.endLine();
}

void printAdBreakevenLines(LineSink& out, const OfferEntry& entry, const AnalysisResults& results,
                           const SpaceAdFigures& ad, BreakevenCase c, RatesInPlay rates) {
    const Figure& u = entry.unpaidRatePct;
    const Figure& r = entry.returnRatePct;
    // Only Reached has orders to state. The other cases return here, before the rates are looked
    // at, and Failed prints nothing at all.
    switch (c) {
    case BreakevenCase::PriceNotAboveFulfillment:
        out.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        printBreakevenImpossible(out, entry);
        return;
    case BreakevenCase::BeyondReach:
        printBreakevenBeyondReach(out);
        return;
    case BreakevenCase::Failed:
        return;
    case BreakevenCase::Reached:
        break;
    }
    // The rates choose just the opening words; the counts come from the solved breakeven, which is
    // the same for each wording.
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
    // With no unpaids or returns each initial order is a paid one, so this wording states a single
    // count and returns before printBreakevenCounts.
    case RatesInPlay::None:
        out.endLine();
        out.print("  With no unpaid orders or requests for refunds, you need ");
        printTiered(out, breakevenSentenceTiers, results.breakeven.orders, ad.breakevenOrdersShown);
        out.print("  orders to break even.");
        out.endLine();
        return;
    // A negative rate shares this wording, which prints the unpaid rate whatever its value.
    case RatesInPlay::UnpaidsOnly:
    case RatesInPlay::Negative:
        out.print("  With");
        out.printPlain(u);
        out.print(" percent unpaid and no requests for returns, you need ");
        break;
    }
    // Finishes the sentence begun above, for all the wordings except the one without rates.
    printBreakevenCounts(out, results, ad);
}

void printOrdersPulled(LineSink& out, const AnalysisResults& results, const SpaceAdFigures& ad,
                       const SpaceAdResultsPlan& plan) {
    out.endLine();
    out.print("  This ad pulls  ");
    // Both arms are made spans because a conditional needs one common type, and arrays of
    // different lengths have none.
    const std::span<const Tier> tiers = plan.pullAtBreakeven
                                            ? std::span<const Tier>(pullAtBreakevenTiers)
                                            : std::span<const Tier>(pullTiers);
    printTiered(out, tiers, results.evaluation.initialOrders, ad.initialOrdersShown);
    // Without unpaids or returns nothing is deducted, so the line ends at the count. Only this
    // branch tells inquiries from orders; the wording with rates always says orders.
    if (!plan.withRates) {
        out.print(ad.inquiryAdFlag ? "  inquiries." : "  orders.");
        out.endLine();
        out.endLine();
        out.endLine();
        return;
    }
    out.print("  orders.   After deducting unpaids and returns, ");
    out.endLine();
    out.print(" ");
    out.print(" the net number of paid orders");
    out.printPicture(" is: ##,###,### ", results.evaluation.paidOrders);
    out.endLine();
    // After a reorder analysis the block ends at the net paid orders. That count is then the one
    // reorderAnalysis stored in the evaluation.
    if (!plan.returnedAndUnpaidCounts) {
        return;
    }
    out.print(" ");
    printTiered(out, returnedTiers, results.evaluation.returnedOrders);
    printTiered(out, unpaidTiers, results.evaluation.returnedOrders,
                results.evaluation.unpaidOrders);
    out.print("  are unpaid.");
    out.endLine();
    out.endLine();
}

void printRevenueAndCosts(LineSink& out, const AnalysisResults& results) {
    out.print(" ");
    out.print(" Total paid revenue: ");
    printTiered(out, revenueAndCostTiers, results.evaluation.paidRevenue);
    out.print("          Total Costs: ");
    printTiered(out, revenueAndCostTiers, results.evaluation.paidRevenue,
                results.evaluation.totalCosts);
    out.endLine();
}

void printMediaCostAndPerOrder(LineSink& out, const AnalysisResults& results,
                               const SpaceAdResultsPlan& plan) {
    out.endLine();
    // Without rates the initial and the paid orders are the same, so one media cost is enough;
    // with rates the cost per paid order differs from the cost per order, and both are shown.
    if (!plan.withRates) {
        out.printPicture("   Media cost per paid order: $$#,###.##",
                         results.evaluation.mediaCostPerPaidOrder);
    } else {
        out.print("  Media cost per order:");
        printTiered(out, mediaCostPerOrderTiers, results.evaluation.mediaCostPerOrder);
        out.printPicture("       Media cost per paid order: $$#,###.##",
                         results.evaluation.mediaCostPerPaidOrder);
    }
    out.endLine();
    out.endLine();
    // This choice rests on earnsPerPaidOrder, while the total above rests on statesProfit. They
    // are separate tests, so don't replace one flag with the other.
    if (plan.profitPerOrder) {
        out.printPicture("   Profit per order is: $$#,###.##",
                         results.evaluation.profitPerPaidOrder);
    } else {
        out.print("  ");
        out.print(" Loss per paid order: ");
        out.printPicture("( $$#,###.## )", results.evaluation.lossPerPaidOrder);
    }
    out.endLine();
}

void printProfitOrLoss(LineSink& out, const AnalysisResults& results,
                       const SpaceAdResultsPlan& plan) {
    out.endLine();
    if (plan.profit) {
        out.print("  Total profit: ");
        printTiered(out, adProfitTiers, results.evaluation.netProfit);
        out.endLine();
        printMediaCostAndPerOrder(out, results, plan);
        return;
    }
    printTiered(out, adLossTiers, results.evaluation.profitMagnitude);
    out.endLine();
    // An inquiry is counted as an order in the evaluation, so the loss per paid order serves as
    // the cost of one name. The return keeps the media cost and per-order lines from following it.
    if (plan.costPerInquiry) {
        out.endLine();
        out.print("    Cost per inquiry name is:");
        out.printPicture("$$#,###.##", results.evaluation.lossPerPaidOrder);
        out.endLine();
        return;
    }
    printMediaCostAndPerOrder(out, results, plan);
}

// The display counts, and the breakeven of a fraction of an order lifted to one.
void prepareForDrawing(const OfferEntry& entry, AnalysisResults& results, SpaceAdFigures& ad,
                       const ScreenState& screen) {
    // The shown count is kept first, from the orders as solved. For a breakeven of 0.4 orders it
    // is taken from 0.4, and only then does countBreakevenOrders lift the figure itself to one.
    keepBreakevenOrdersShown(ad, results.breakeven.orders);
    // An inquiry ad, or a reorder analysis just made, has no breakeven in its plan, and its
    // breakeven orders are left as they are.
    if (planSpaceAdResults(entry, results, ad, screen).breakeven) {
        countBreakevenOrders(results);
    }
    // The rounded count and its remainder go into fields of their own, so the evaluation keeps the
    // orders as computed for later steps such as the reorder analysis.
    const RoundedOrders initialShown = roundOrders(results.evaluation.initialOrders);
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
    AnalysisResults& results = session.results;
    SpaceAdFigures& ad = session.spaceAd;
    console.locate(OrdersQuestionRow, 1);
    // A negative count of orders has no meaning: asked again below the answer.
    const std::string answer = askUnlessNegative(console, printOrdersQuestion);
    // For a moment this field holds a number of orders, not a percentage; the conversion further
    // down makes it a response. Each path that goes on to the evaluation has to replace the raw
    // number first.
    results.responsePct = answerValue(answer);
    // Tested before the zero check, so that the key recalls a response whatever number its answer
    // reads as. The entered response is left unchanged, since nothing new was typed.
    if (answer == RESTORE_ANSWER) {
        results.responsePct =
            adResponseRecalled(results.breakeven.responsePct, ad.enteredResponsePct);
        return Step::EvaluateSpaceAdResults;
    }
    // The response stays 0 on the way to the menu, but the evaluation and the last entered
    // response are kept, so a later change can still be evaluated at the earlier orders.
    if (results.responsePct == 0) {
        return Step::SpaceAdOptionsMenu;
    }
    // With 100000 pieces to an ad, 1000 orders make one percent: an answer of 250 becomes a
    // response of 0.25.
    results.responsePct = spaceAdResponseForOrders(results.responsePct.value());
    // Remembered apart from the working response, which later steps overwrite; recomputeSpaceAd
    // and the F2 answer both draw on it.
    ad.enteredResponsePct = results.responsePct;
    return Step::EvaluateSpaceAdResults;
}

Step evaluateSpaceAdResults(Session& session) {
    // Set before the computation starts: under Load a failure would end the program, while General
    // leads back to the main menu.
    session.recovery = Recovery::General;
    keepComputed(session.results, [&] {
        return evaluatedAtResponse(session.entry, session.results, spaceAdEvaluation);
    });
    return Step::ShowSpaceAdResults;
}

Step showSpaceAdResults(Session& session) {
    Console& console = session.console;
    const OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    // Must come before the drawing, which prints the counts set here, and before the choice is
    // cleared below, since the plan it consults depends on that choice.
    prepareForDrawing(entry, results, session.spaceAd, session.screen);
    console.clear();
    console.locate(3, 2);
    printSpaceAdResults(console, entry, results, session.spaceAd, session.screen);
    // The usual drawing goes straight to the orders question. Only the one that showed reorder
    // lines waits for a key and then runs this step a second time.
    if (!planSpaceAdResults(entry, results, session.spaceAd, session.screen).reorderLines) {
        return Step::AskOrdersReceived;
    }
    // Without clearing the mark, the second run would find it again and show the reorder lines
    // without end.
    session.screen.spaceAdOption = SpaceAdOption::None;
    console.endLine();
    console.print(" Hit enter to return to previous screen. ");
    // Serves only as a pause, so the answer is dropped.
    askNumber(console, "> ");
    return Step::ShowSpaceAdResults;
}

// Writes to whatever sink it is given and changes none of the figures, so the shown counts in the
// ad must already be set. The reorder lines come last because they build on the profit or loss
// printed above them.
void printSpaceAdResults(LineSink& out, const OfferEntry& entry, const AnalysisResults& results,
                         const SpaceAdFigures& ad, const ScreenState& screen) {
    out.print(" Cost of Space: ");
    printTiered(out, spaceCostTiers, entry.mediaCost);
    out.printPicture("            Sales per order: $$##,###.##", entry.sellingPrice);
    out.endLine();
    out.endLine();
    printTiered(out, resultsFulfillmentTiers, entry.fulfillmentCost);
    out.printPicture("          Margin per order: $$##,###.##", results.marginPerOrder);
    out.endLine();
    out.endLine();
    const SpaceAdResultsPlan plan = planSpaceAdResults(entry, results, ad, screen);
    if (plan.breakeven) {
        printAdBreakevenLines(out, entry, results, ad, *plan.breakeven, plan.rates);
    }
    printOrdersPulled(out, results, ad, plan);
    printRevenueAndCosts(out, results);
    printProfitOrLoss(out, results, plan);
    if (plan.reorderLines) {
        printReorderLines(out, ad.reorder, results.evaluation);
    }
}

} // namespace responda
