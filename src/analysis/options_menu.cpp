#include "analysis/options_menu.hpp"

#include "analysis/computation_steps.hpp"
#include "analysis/cost_change_menu.hpp"
#include "console/answers.hpp"
#include "console/count_answer.hpp"
#include "console/screen_page.hpp"
#include "engine/entry_figures.hpp"
#include "engine/relations.hpp"
#include "model/codes.hpp"
#include "options/option_row.hpp"

#include <string>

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

Step changeSellingPrice(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    entry.sellingPrice = askOptionQuestion(console, "     Selling price is? ");
    console.endLine();
    console.printLine("  Change fulfillment cost to default percent of selling price?");
    console.printLine("( Enter Y to change, N to leave cost as is ) ");
    if (isYes(askText(console, "> "))) {
        entry.fulfillmentCost = fulfillmentCostFromPrice(entry.sellingPrice, session.defaults);
    }
    return Step::Recalculate;
}

constexpr std::string_view ReturnRateQuestion = " What is the new returned for refund rate? ";

// F2 restores the rates worked out from the user's figures, else the defaults.
Step changeBothRates(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    console.endLine();
    console.print(" What is the new unpaid percentage?");
    console.print(" (Press F2 to restore original calculated values) ");
    console.endLine();
    const std::string answer = askText(console, "> ");
    entry.unpaidRatePct = answerValue(answer);
    if (answer != RESTORE_ANSWER) {
        entry.returnRatePct = askOptionQuestion(console, ReturnRateQuestion);
        return Step::Recalculate;
    }
    entry = withRestoredRates(entry, session.defaults);
    return Step::Recalculate;
}

// The search starts from the breakeven response; one that gives up leaves the
// analysis as the menu found it.
Step searchForTargetCost(Session& session) {
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    const OfferEntry entryBefore = entry;
    const AnalysisResults resultsBefore = results;
    entry.targetCostPerCustomer =
        askOptionQuestion(session.console, "  What is your targeted cost per customer?  ");
    results.responsePct = results.breakeven.responsePct;
    return searchTargetOrRestore(session, entryBefore, resultsBefore);
}

// The figures an answer changes, kept up to date from it.
void keepUnpaidOrderCost(OfferEntry& entry) {
    entry.unpaidOrderCost = unpaidOrderCostOf(entry.fulfillmentCost, entry.collectionCost);
}

void keepMediaCost(OfferEntry& entry) {
    entry.mediaCost = mediaCostOf(entry.quantityMailed, entry.costPerThousand);
}

// The third text does not fit after the first two and starts the next row whole.
// Kept on purpose: docs/behaviour.md, Catalog Cash.
void printResponseQuestion(Console& console) {
    console.print("  Enter response rate  -- OR -- ");
    console.print(" Press F2 to use last calculated response.");
    console.print("                For options menu, just press enter <cr>.");
    console.endLine();
}

using Row = OptionRow<MailingOption>;
using enum MailingOption;

// Choices 10 and 12 show the results through the computation, which sees the choice.
// The quantity needs no new solve: the breakeven percent does not depend on it.
constexpr Row optionRows[] = {
    {.choice = None, .next = Step::RefreshResults},
    {.choice = FulfillmentCost,
     .question = "  Enter new cost of fulfillment ",
     .figure = &OfferEntry::fulfillmentCost,
     .next = Step::Recalculate,
     .effect = keepUnpaidOrderCost},
    {.choice = SellingPrice, .dialogue = changeSellingPrice},
    {.choice = CostPerThousand,
     .question = "  Cost per thousand to mail is? ",
     .figure = &OfferEntry::costPerThousand,
     .next = Step::Recalculate,
     .effect = keepMediaCost},
    {.choice = QuantityMailed,
     .question = "  How many pieces did you mail? ",
     .figure = &OfferEntry::quantityMailed,
     .next = Step::RefreshResults,
     .effect = keepMediaCost},
    {.choice = UnpaidRate,
     .question = " What is the new unpaid percentage? ",
     .figure = &OfferEntry::unpaidRatePct,
     .next = Step::Recalculate},
    {.choice = ReturnRate,
     .question = ReturnRateQuestion,
     .figure = &OfferEntry::returnRatePct,
     .next = Step::Recalculate},
    {.choice = BothRates, .dialogue = changeBothRates},
    {.choice = UnpaidOrReturnCost, .dialogue = changeUnpaidOrReturnCost},
    {.choice = CurrentValues, .next = Step::ShowCurrentValues},
    {.choice = CostTotals, .next = Step::RefreshResults},
    {.choice = MainMenu, .next = Step::ReturnToMainMenu},
    {.choice = Report, .next = Step::RefreshResults},
    {.choice = CardSalesShare,
     .question = "  Enter new percent of sales paid by credit card",
     .figure = &OfferEntry::cardSalesShare,
     .unit = AnswerUnit::Percent,
     .next = Step::Recalculate,
     .effect = markCardSalesShareSet},
    {.choice = CardPremium,
     .question = "  Enter new percent premium paid on credit card sales",
     .figure = &OfferEntry::cardPremiumShare,
     .unit = AnswerUnit::Percent,
     .next = Step::Recalculate,
     .effect = markCardPremiumShareSet},
    {.choice = TargetCostPerCustomer, .dialogue = searchForTargetCost},
};

// A response given at the prompt is the one evaluated at and, from then on, the
// mailing's actual response.
void takeResponse(OfferEntry& entry, AnalysisResults& results, Figure response) {
    results.responsePct = response;
    entry.typedResponsePct = results.responsePct;
    entry.actualResponsePct = entry.typedResponsePct;
}

} // namespace

Step responsePrompt(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    console.endLine();
    const std::string answer = askUnlessNegative(console, printResponseQuestion);
    if (answer == RESTORE_ANSWER) {
        // A recalled 0 falls back on the breakeven response.
        takeResponse(entry, results, entry.lastResponsePct);
        return Step::RefreshResults;
    }
    // The way to the options menu leaves the response of the figures shown as it is, for
    // the pages that show them again without evaluating. Mended: docs/behaviour.md, Mailing
    // results and options.
    const Figure typed = answerValue(answer);
    if (typed == 0) {
        return Step::OptionsMenu;
    }
    takeResponse(entry, results, typed);
    return Step::RefreshResultsEvaluate;
}

// Anything but one of the menu's choices draws the menu again: a choice left open,
// docs/behaviour.md, Mailing results and options.
Step optionsMenu(Session& session) {
    return takeMenuChoice(session, menuPage, optionRows, Step::OptionsMenu);
}

} // namespace responda
