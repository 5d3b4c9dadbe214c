/*
 * Asks what the ad cost and what the offer sells for, and turns the answers into the entry of a
 * mailing so that the mailing computations can work on it. A price leads to the solving step,
 * which finds the breakeven and draws the first screen; no price leads to the inquiry set-up,
 * which skips that screen and goes straight to the evaluation. The drawing function only reads its
 * figures, so they must be solved and the shown count kept before it is called.
 */
#include "spacead/space_ad_entry.hpp"

#include "analysis/breakeven_lines.hpp"
#include "console/answers.hpp"
#include "console/count_answer.hpp"
#include "console/figure_tiers.hpp"
#include "console/screen_page.hpp"
#include "engine/computation.hpp"
#include "engine/space_ad.hpp"
#include "engine/space_ad_scale.hpp"
#include "model/codes.hpp"
#include "spacead/space_ad_solve.hpp"
#include "spacead/space_ad_tiers.hpp"

#include <string>

namespace responda {

namespace {

constexpr PageLine spaceCostNote[] = {
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, "    PLEASE NOTE:  If applicable, be sure to add film costs or other"},
    {0, 0, "                  prep charges to the cost of space."},
    {0, 0, ""},
    {0, 0, ""},
};

// Handed to askUnlessNegative as a function, so that the question can be printed again each time
// the answer is refused.
void printSpaceCostQuestion(Console& console) {
    console.printLine("   How much did you pay to run this ad");
    console.endLine();
}

} // namespace

Step spaceAdAnalysis(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    SpaceAdFigures& ad = session.spaceAd;
    for (;;) {
        console.clear();
        // A ReorderAnalysis mark left from an earlier ad would make planSpaceAdResults draw
        // reorder lines for this one.
        session.screen.spaceAdOption = SpaceAdOption::None;
        printPage(console, spaceCostNote);
        // A negative cost of space has no meaning: asked again below the answer.
        const std::string cost = askUnlessNegative(console, printSpaceCostQuestion);
        ad.spaceCostAnswerValue = answerValue(cost);
        // The back answer is tested before the quantity and the two cost fields are written, so
        // leaving at the first question keeps the entry as it was.
        if (cost == BACK_ANSWER) {
            return Step::ShowMainMenu;
        }
        entry.quantityMailed = AdPieces;
        entry.costPerThousand = costPerThousandOfSpace(ad.spaceCostAnswerValue);
        entry.mediaCost = ad.spaceCostAnswerValue;

        console.endLine();
        console.endLine();
        console.printLine("  What is the selling price?");
        console.printLine(
            " (Just press enter if you're advertising to get inquiries instead of sales.) ");
        const std::string price = askText(console, "> ");
        entry.sellingPrice = answerValue(price);
        if (price == BACK_ANSWER) {
            // Back from the price clears the screen and asks the cost of space again, which then
            // rewrites the cost fields.
            continue;
        }
        // This test has to follow the one for the back answer, so that going back is not taken for
        // an ad without a price.
        if (entry.sellingPrice == 0) {
            return Step::SetUpInquiryAd;
        }
        keepWorkingFigures(session, pricedAdEntered(workingFigures(session), session.defaults));
        return Step::SpaceAdFirstScreen;
    }
}

Step showSpaceAdFirstScreen(Session& session) {
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    solveSpaceAd(session);
    // The shown count is taken from the orders as solved, before countBreakevenOrders can lift a
    // fraction of an order to one. With the price below fulfillment the old count stays, and the
    // screen prints no breakeven sentence that would use it.
    if (!results.priceBelowFulfillment) {
        keepBreakevenOrdersShown(session.spaceAd, results.breakeven.orders);
    }
    countBreakevenOrders(results);
    Console& console = session.console;
    console.clear();
    console.locate(3, 1);
    printSpaceAdFirstScreen(console, entry, results, session.spaceAd);
    return Step::AskOrdersReceived;
}

void printSpaceAdFirstScreen(LineSink& out, const OfferEntry& entry, const AnalysisResults& results,
                             const SpaceAdFigures& ad) {
    out.print(" Cost of Space:");
    out.printPicture(" $$###,###", entry.mediaCost);
    out.printPicture("            Sales per order: $$##,###.##", entry.sellingPrice);
    out.endLine();
    out.endLine();
    printTiered(out, firstScreenFulfillmentTiers, entry.sellingPrice, entry.fulfillmentCost);
    printTiered(out, firstScreenMarginTiers, entry.sellingPrice, results.marginPerOrder);
    out.endLine();

    // Only Reached goes on to the sentence, the revenue and the costs. Failed adds nothing, so the
    // screen then ends after the margin.
    switch (breakevenCaseOf(results)) {
    case BreakevenCase::PriceNotAboveFulfillment:
        out.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        out.endLine();
        printBreakevenImpossible(out, entry);
        return;
    case BreakevenCase::BeyondReach:
        // Mended: docs/behaviour.md, Impossible and far breakevens, and the ad's costs.
        out.endLine();
        printBreakevenBeyondReach(out);
        return;
    case BreakevenCase::Failed:
        return;
    case BreakevenCase::Reached:
        break;
    }
    out.endLine();
    out.print("  With no unpaid orders or refund requests, you need ");
    printTiered(out, breakevenSentenceTiers, results.breakeven.orders, ad.breakevenOrdersShown);
    out.print("  orders to break even.");
    out.endLine();
    out.endLine();
    out.endLine();
    out.print(" Total paid revenue: ");
    out.printPicture("$$#,###,###.##", results.breakeven.paidRevenue);
    out.print("          Total Costs: ");
    out.printPicture("$$#,###,###.##", results.breakeven.totalCosts);
    out.endLine();
}

Step setUpInquiryAd(Session& session) {
    session.console.clear();
    // The flag outlives this step: it sends each later recomputation back here instead of to
    // solveSpaceAd, until changeSellingPrice clears it.
    session.spaceAd.inquiryAdFlag = true;
    keepWorkingFigures(session, inquiryAdEntered(workingFigures(session)));
    return Step::EvaluateSpaceAdResults;
}

} // namespace responda
