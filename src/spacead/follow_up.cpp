#include "spacead/follow_up.hpp"

#include "console/answers.hpp"
#include "engine/follow_up.hpp"
#include "engine/space_ad.hpp"
#include "model/codes.hpp"

#include <string>

namespace responda {

namespace {

constexpr int CostQuestionRow = 13;

void printIntroduction(Console& console) {
    console.clear();
    console.locate(4, 3);
    console.print("You can press F1 to return to the previous question.");
    console.locate(7, 3);
    console.printLine("This function will carry over the loss from your space ad response");
    console.printLine("  to a mailing of a follow-up offer to the space ad respondents.");
    // Kept on purpose: docs/behaviour.md, Space ad.
    console.printLine(
        "  This function can be most helpful in evaluting inquiry-generating programs.");
}

// Going back to the cost question leaves nothing of the answers below it: a shorter new
// answer would otherwise show the tail of the old one ("5" typed over "300" reads 500).
void eraseBelowCostQuestion(Console& console) {
    console.eraseRows(CostQuestionRow + 1, console.screen().row());
}

} // namespace

Step followUpMailing(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    SpaceAdFigures& ad = session.spaceAd;
    printIntroduction(console);
    for (;;) {
        console.locate(CostQuestionRow, 3);
        console.printLine(
            "What is the cost per thousand to mail follow up offer to space ad names?");
        const std::string cost = askText(console, "> ");
        ad.followUpCostPerThousand = answerValue(cost);
        if (cost == BACK_ANSWER) {
            return Step::SpaceAdOptionsMenu;
        }
        console.endLine();
        console.printLine("  What is the selling price of the offer mailed to space ad names?");
        const std::string price = askText(console, "> ");
        ad.followUpPrice = answerValue(price);
        if (price != BACK_ANSWER) {
            break;
        }
        eraseBelowCostQuestion(console);
    }

    const FollowUpResponse response =
        followUpResponse(ad.inquiryAdFlag, results.responsePct, results.evaluation.initialOrders,
                         results.breakeven.orders);
    results.responsePct = response.responsePct;
    if (response.evaluatesAtBreakeven) {
        session.recovery = Recovery::General;
        keepComputed(results,
                     [&] { return evaluatedAtResponse(entry, results, spaceAdEvaluation); });
    }
    console.clear();
    const FollowUpMailing followUp = followUpMailing(results.evaluation, ad.followUpCostPerThousand,
                                                     ad.followUpPrice, session.defaults);
    entry = followUpEntry(entry, followUp);
    if (!followUp.carriedProfit) {
        return Step::SpaceAd;
    }
    ad.carriedProfit = *followUp.carriedProfit;
    // From here on a Quick Check mailing, which keeps the rates and the cost of an unpaid
    // order it is handed.
    session.screen.menuChoice = MainMenuChoice::QuickCheck;
    session.screen.mailingOption = MailingOption::UnpaidOrReturnCost;
    return Step::PrepareFromPrice;
}

} // namespace responda
