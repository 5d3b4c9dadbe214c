#include "spacead/space_ad_options.hpp"

#include "analysis/option_row.hpp"
#include "console/answers.hpp"
#include "console/screen_page.hpp"
#include "model/codes.hpp"
#include "spacead/space_ad_solve.hpp"

#include <cmath>

namespace responda {

namespace {

constexpr PageLine menuPage[] = {
    {6, 2, " Select variable you wish to change and enter number."},
    {0, 0, ""},
    {0, 0, "     1.  Cost to Fulfill                       2.  Selling Price"},
    {0, 0, ""},
    {0, 0, "     3.  Cost of Space                         4.  Reorder Analysis"},
    {0, 0, ""},
    {0, 0, "     5.  Percent unpaid                        6.  Percent returned"},
    {0, 0, ""},
    {0, 0, "     7.  Unpaid AND Return Rate                8.  Unpaid/Return Costs"},
    {0, 0, ""},
    {0, 0, "     9.  Mail an offer to inquiry names or orders from space ad"},
    {0, 0, ""},
    {0, 0, "    11.  Return to Main Menu                  12.  Print or save report"},
    {0, 0, ""},
    {0, 0, "    13.  Percent Credit Card Sales            14.  Credit Card Premium"},
    {0, 0, ""},
    {0, 0, ""},
};

constexpr PageLine costChangePage[] = {
    {5, 3, " Enter 1 to change Unpaid cost, enter 2 to change Return cost"},
};

void askUnpaidRate(Session& session) {
    session.analysis.unpaidRatePct =
        askOptionQuestion(session.console, " What is the new unpaid rate ");
}

void askReturnRate(Session& session) {
    session.analysis.returnRatePct =
        askOptionQuestion(session.console, " What is the new returned for refund rate ");
}

// A new price makes the ad a priced ad, whatever it was.
void changeSellingPrice(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    m.spaceAd.inquiryAdFlag = code(AdKind::Priced);
    console.printLine("     Selling price is? ");
    m.sellingPrice = askNumber(console, "> ");
    console.endLine();
    console.printLine(" Change fulfillment cost to default percent of selling price? ");
    console.printLine(" ( Enter Y to change, N to leave cost as is ) ");
    if (isYes(askText(console, "> "))) {
        m.fulfillmentCost = Ext(m.sellingPrice) * session.defaults.fulfillmentPctOfPrice;
    }
}

// The only place the space ad sets the cost of an unpaid order.
void changeUnpaidOrReturnCost(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    printPage(console, costChangePage);
    m.costChangeChoice = askNumber(console, "> ");
    if (m.costChangeChoice == CostChange::ReturnCost) {
        m.returnOrderCost =
            askOptionQuestion(console, " Enter new out-of-pocket cost for a returned order: ");
        return;
    }
    m.collectionCost =
        askOptionQuestion(console, " Enter new cost of trying to collect an unpaid order: ");
    m.unpaidOrderCost = Ext(m.fulfillmentCost) + m.collectionCost;
}

// The questions of the choices that change a figure; each is followed by the
// recomputation.
void askForChange(Session& session, SpaceAdOption choice) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    switch (choice) {
    case SpaceAdOption::FulfillmentCost:
        m.fulfillmentCost = askOptionQuestion(console, "  What is new cost of goods ");
        return;
    case SpaceAdOption::SellingPrice:
        changeSellingPrice(session);
        return;
    case SpaceAdOption::CostOfSpace:
        m.mediaCost = askOptionQuestion(console, " Enter new cost of space ");
        m.costPerThousand = Ext(m.mediaCost) / 100;
        return;
    case SpaceAdOption::UnpaidRate:
        askUnpaidRate(session);
        return;
    case SpaceAdOption::ReturnRate:
        askReturnRate(session);
        return;
    case SpaceAdOption::BothRates:
        askUnpaidRate(session);
        askReturnRate(session);
        return;
    case SpaceAdOption::UnpaidOrReturnCost:
        changeUnpaidOrReturnCost(session);
        return;
    case SpaceAdOption::CardSalesShare:
        m.cardSalesPctSet = 1;
        m.cardSalesShare =
            askOptionQuestion(console, " Enter new percent of sales paid by credit card");
        m.cardSalesShare = Ext(m.cardSalesShare) / 100;
        return;
    case SpaceAdOption::CardPremium:
        m.cardPremiumPctSet = 1;
        m.cardPremiumShare =
            askOptionQuestion(console, " Enter new percent premium paid on credit card sales");
        m.cardPremiumShare = Ext(m.cardPremiumShare) / 100;
        return;
    default:
        return;
    }
}

Step dispatch(Session& session, SpaceAdOption choice) {
    switch (choice) {
    case SpaceAdOption::None:
        return Step::ShowSpaceAdResults;
    case SpaceAdOption::Report:
        // No report is written yet: the results are shown again as they stand.
        session.analysis.optionChoice = code(SpaceAdOption::None);
        return Step::ShowSpaceAdResults;
    case SpaceAdOption::MainMenu:
        return Step::ReturnToMainMenu;
    case SpaceAdOption::FollowUpMailing:
    case SpaceAdOption::FollowUpMailingToo:
        return Step::FollowUpMailing;
    case SpaceAdOption::ReorderAnalysis:
        return Step::ReorderAnalysis;
    default:
        askForChange(session, choice);
        return Step::RecomputeSpaceAd;
    }
}

} // namespace

Step spaceAdOptionsMenu(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    printPage(console, menuPage);
    m.optionChoice = askNumber(console, "> ");
    const float choice = m.optionChoice.value();
    // Anything but a whole choice from 0 to 14 draws the menu again.
    if (choice < 0 || choice > code(LastSpaceAdOption).value() || std::trunc(choice) != choice) {
        return Step::SpaceAdOptionsMenu;
    }
    return dispatch(session, static_cast<SpaceAdOption>(static_cast<int>(choice)));
}

Step recomputeSpaceAd(Session& session) {
    MailingAnalysis& m = session.analysis;
    if (m.spaceAd.inquiryAdFlag == AdKind::Inquiry) {
        return Step::SetUpInquiryAd;
    }
    solveSpaceAd(session);
    m.responsePct =
        m.spaceAd.enteredResponsePct == 0 ? m.breakevenResponsePct : m.spaceAd.enteredResponsePct;
    return Step::EvaluateSpaceAdResults;
}

} // namespace responda
