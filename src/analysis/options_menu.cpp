#include "analysis/options_menu.hpp"

#include "analysis/computation_steps.hpp"
#include "analysis/cost_change_menu.hpp"
#include "analysis/option_question.hpp"
#include "console/answers.hpp"
#include "console/screen_page.hpp"
#include "model/codes.hpp"

#include <cmath>

namespace responda {

namespace {

constexpr PageLine menuPage[] = {
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, " Select variable you wish to change and enter number."},
    {0, 0, ""},
    {0, 0,
     "     1.  Cost to Fulfill        "
     "            2.  Selling Price"},
    {0, 0, ""},
    {0, 0,
     "     3.  Mailing Cost per Thousand    "
     "      4.  Number of pieces mailed       "},
    {0, 0, ""},
    {0, 0,
     "     5.  Percent unpaid             "
     "        6.  Percent returned"},
    {0, 0, ""},
    {0, 0,
     "     7.  Unpaid AND Return Rate"
     "             8.  Unpaid and return costs"},
    {0, 0, ""},
    {0, 0,
     "     9.  Display Current Values"
     "            10.  Display cost totals"},
    {0, 0, ""},
    {0, 0,
     "    11.  Return to Main Menu"
     "               12.  Print or save report"},
    {0, 0, ""},
    {0, 0, "    13.  Percent Credit Card Sales         14.  Credit Card Premium"},
    {0, 0, ""},
    {0, 0, "    15.  Calculate response needed for targeted cost per customer"},
    {0, 0, ""},
};

void setMediaCost(MailingAnalysis& m) {
    m.mediaCost = Ext(m.quantityMailed) / 1000 * m.costPerThousand;
}

Step changeSellingPrice(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    m.sellingPrice = askOptionQuestion(console, "     Selling price is? ");
    console.endLine();
    console.printLine("  Change fulfillment cost to default percent of selling price?");
    console.printLine("( Enter Y to change, N to leave cost as is ) ");
    if (isYes(askText(console, "> "))) {
        m.fulfillmentCost = Ext(m.sellingPrice) * session.defaults.fulfillmentPctOfPrice;
    }
    return Step::Recalculate;
}

Step askReturnRate(Session& session) {
    session.analysis.returnRatePct =
        askOptionQuestion(session.console, " What is the new returned for refund rate? ");
    return Step::Recalculate;
}

// F2 restores the rates worked out from the user's figures, else the defaults.
Step changeBothRates(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.endLine();
    console.print(" What is the new unpaid percentage?");
    console.print(" (Press F2 to restore original calculated values) ");
    console.endLine();
    const std::string answer = askText(console, "> ");
    m.unpaidRatePct = answerValue(answer);
    if (answer != RESTORE_ANSWER) {
        return askReturnRate(session);
    }
    if (m.paidOrdersEntered == 0 && m.restoreUnpaidPct == 0) {
        m.restoreUnpaidPct = session.defaults.unpaidPct;
    }
    if (m.paidOrdersEntered == 0 && m.restoreReturnPct == 0) {
        m.restoreReturnPct = session.defaults.returnPct;
    }
    m.unpaidRatePct = m.restoreUnpaidPct;
    m.returnRatePct = m.restoreReturnPct;
    return Step::Recalculate;
}

// The search starts from the breakeven response; one that gives up leaves the
// analysis as the menu found it.
Step searchForTargetCost(Session& session) {
    MailingAnalysis& m = session.analysis;
    const MailingAnalysis before = m;
    m.targetCostPerCustomer =
        askOptionQuestion(session.console, "  What is your targeted cost per customer?  ");
    m.responsePct = m.breakevenResponsePct;
    return searchTargetOrRestore(session, before);
}

Step dispatch(Session& session, MailingOption choice) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    switch (choice) {
    case MailingOption::FulfillmentCost:
        m.fulfillmentCost = askOptionQuestion(console, "  Enter new cost of fulfillment ");
        m.unpaidOrderCost = Ext(m.fulfillmentCost) + m.collectionCost;
        return Step::Recalculate;
    case MailingOption::SellingPrice:
        return changeSellingPrice(session);
    case MailingOption::CostPerThousand:
        m.costPerThousand = askOptionQuestion(console, "  Cost per thousand to mail is? ");
        setMediaCost(m);
        return Step::Recalculate;
    case MailingOption::QuantityMailed:
        // The breakeven percent does not depend on the quantity: no new solve.
        m.quantityMailed = askOptionQuestion(console, "  How many pieces did you mail? ");
        setMediaCost(m);
        return Step::RefreshResults;
    case MailingOption::UnpaidRate:
        m.unpaidRatePct = askOptionQuestion(console, " What is the new unpaid percentage? ");
        return Step::Recalculate;
    case MailingOption::ReturnRate:
        return askReturnRate(session);
    case MailingOption::BothRates:
        return changeBothRates(session);
    case MailingOption::UnpaidOrReturnCost:
        return changeUnpaidOrReturnCost(session);
    case MailingOption::CurrentValues:
        return Step::ShowCurrentValues;
    case MailingOption::None:
    case MailingOption::CostTotals: // the results with the cost totals: the computation sees the
                                    // choice
    case MailingOption::Report:     // the report, then the results: the computation sees the choice
        return Step::RefreshResults;
    case MailingOption::MainMenu:
        return Step::ReturnToMainMenu;
    case MailingOption::CardSalesShare:
        m.cardSalesPctSet = 1;
        m.cardSalesShare =
            askOptionQuestion(console, "  Enter new percent of sales paid by credit card");
        m.cardSalesShare = Ext(m.cardSalesShare) / 100;
        return Step::Recalculate;
    case MailingOption::CardPremium:
        m.cardPremiumPctSet = 1;
        m.cardPremiumShare =
            askOptionQuestion(console, "  Enter new percent premium paid on credit card sales");
        m.cardPremiumShare = Ext(m.cardPremiumShare) / 100;
        return Step::Recalculate;
    case MailingOption::TargetCostPerCustomer:
        return searchForTargetCost(session);
    }
    return Step::OptionsMenu;
}

} // namespace

Step responsePrompt(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.endLine();
    console.print("  Enter response rate  -- OR -- ");
    console.print(" Press F2 to use last calculated response.");
    console.print("                For options menu, just press enter <cr>.");
    console.endLine();
    const std::string answer = askText(console, "> ");
    if (answer == RESTORE_ANSWER) {
        // A recalled 0 falls back on the breakeven response.
        m.responsePct = m.lastResponsePct;
        m.typedResponsePct = m.responsePct;
        m.actualResponsePct = m.typedResponsePct;
        return Step::RefreshResults;
    }
    m.responsePct = answerValue(answer);
    if (m.responsePct == 0) {
        return Step::OptionsMenu;
    }
    m.typedResponsePct = m.responsePct;
    m.actualResponsePct = m.typedResponsePct;
    return Step::RefreshResultsEvaluate;
}

Step optionsMenu(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    printPage(console, menuPage);
    m.optionChoice = askNumber(console, "> ");
    const float choice = m.optionChoice.value();
    // Anything but a whole choice from 0 to 15 draws the menu again.
    if (choice < 0 || choice > code(LastMailingOption).value() || std::trunc(choice) != choice) {
        return Step::OptionsMenu;
    }
    return dispatch(session, static_cast<MailingOption>(static_cast<int>(choice)));
}

} // namespace responda
