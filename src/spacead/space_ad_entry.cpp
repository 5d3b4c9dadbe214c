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

void printSpaceCostQuestion(Console& console) {
    console.printLine("   How much did you pay to run this ad");
    console.endLine();
}

} // namespace

Step spaceAdAnalysis(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    SpaceAdFigures& ad = session.spaceAd;
    for (;;) {
        console.clear();
        session.screen.spaceAdOption = SpaceAdOption::None;
        printPage(console, spaceCostNote);
        // A negative cost of space has no meaning: asked again below the answer.
        const std::string cost = askUnlessNegative(console, printSpaceCostQuestion);
        ad.spaceCostAnswerValue = answerValue(cost);
        if (cost == BACK_ANSWER) {
            return Step::ShowMainMenu;
        }
        m.quantityMailed = AdPieces;
        m.costPerThousand = costPerThousandOfSpace(ad.spaceCostAnswerValue);
        m.mediaCost = ad.spaceCostAnswerValue;

        console.endLine();
        console.endLine();
        console.printLine("  What is the selling price?");
        console.printLine(
            " (Just press enter if you're advertising to get inquiries instead of sales.) ");
        const std::string price = askText(console, "> ");
        m.sellingPrice = answerValue(price);
        if (price == BACK_ANSWER) {
            continue;
        }
        if (m.sellingPrice == 0) {
            return Step::SetUpInquiryAd;
        }
        const PricedAdFigures priced = pricedAdFigures(m.sellingPrice, session.defaults);
        m.fulfillmentCost = priced.fulfillmentCost;
        m.unpaidRatePct = 0;
        m.returnRatePct = 0;
        m.marginPerOrder = priced.marginPerOrder;
        return Step::SpaceAdFirstScreen;
    }
}

Step showSpaceAdFirstScreen(Session& session) {
    MailingAnalysis& m = session.analysis;
    solveSpaceAd(session);
    if (m.priceBelowFulfillment != 1) {
        keepBreakevenOrdersShown(session.spaceAd, m.breakeven.orders);
    }
    countBreakevenOrders(m);
    Console& console = session.console;
    console.clear();
    console.locate(3, 1);
    printSpaceAdFirstScreen(console, m, session.spaceAd);
    return Step::AskOrdersReceived;
}

void printSpaceAdFirstScreen(LineSink& out, const MailingAnalysis& m, const SpaceAdFigures& ad) {
    out.print(" Cost of Space:");
    out.printPicture(" $$###,###", m.mediaCost);
    out.printPicture("            Sales per order: $$##,###.##", m.sellingPrice);
    out.endLine();
    out.endLine();
    printTiered(out, firstScreenFulfillmentTiers, m.sellingPrice, m.fulfillmentCost);
    printTiered(out, firstScreenMarginTiers, m.sellingPrice, m.marginPerOrder);
    out.endLine();

    switch (breakevenCaseOf(m)) {
    case BreakevenCase::PriceNotAboveFulfillment:
        out.printLine(PriceBelowFulfillmentLine);
        return;
    case BreakevenCase::Impossible:
        out.endLine();
        printBreakevenImpossible(out, m);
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
    printTiered(out, breakevenSentenceTiers, m.breakeven.orders, ad.breakevenOrdersShown);
    out.print("  orders to break even.");
    out.endLine();
    out.endLine();
    out.endLine();
    out.print(" Total paid revenue: ");
    out.printPicture("$$#,###,###.##", m.breakeven.paidRevenue);
    out.print("          Total Costs: ");
    out.printPicture("$$#,###,###.##", m.breakeven.totalCosts);
    out.endLine();
}

Step setUpInquiryAd(Session& session) {
    MailingAnalysis& m = session.analysis;
    session.console.clear();
    const InquiryAdFigures inquiry = inquiryAdFigures(m.mediaCost);
    session.spaceAd.inquiryAd = true;
    m.sellingPrice = inquiry.sellingPrice;
    m.fulfillmentCost = inquiry.fulfillmentCost;
    m.responsePct = inquiry.responsePct;
    m.unpaidRatePct = 0;
    m.returnRatePct = 0;
    m.marginPerOrder = inquiry.marginPerOrder;
    return Step::EvaluateSpaceAdResults;
}

} // namespace responda
