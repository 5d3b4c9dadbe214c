#include "spacead/follow_up.hpp"

#include "console/answers.hpp"
#include "engine/space_ad_codes.hpp"
#include "model/codes.hpp"
#include "spacead/space_ad_solve.hpp"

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
    const int lastRow = console.screen().row();
    for (int row = CostQuestionRow + 1; row <= lastRow; ++row) {
        console.locate(row, 1);
        console.eraseToEndOfRow();
    }
}

// The figures handed over are those at breakeven when no orders were entered.
void evaluateAtBreakevenIfNoOrders(Session& session) {
    MailingAnalysis& m = session.analysis;
    if (isInquiryAd(m)) {
        return;
    }
    if (m.initialOrders == 0) {
        m.responsePct = Ext(m.breakevenOrders) / OrdersPerResponsePoint;
    }
    if (m.responsePct == Figure(Ext(m.breakevenOrders) / OrdersPerResponsePoint)) {
        session.recovery = Recovery::General;
        evaluateAtResponse(m, spaceAdEvaluation);
    }
}

// Each name mailed carries its share of the ad's loss; a profitable ad carries nothing.
void setUpFollowUp(MailingAnalysis& m, const DefaultValues& defaults) {
    const SpaceAdFigures& s = m.spaceAd;
    m.quantityMailed = m.paidOrders;
    m.costPerThousand = Ext(m.lossPerPaidOrder) * 1000 + s.followUpCostPerThousand;
    m.sellingPrice = s.followUpPrice;
    m.returnRatePct = defaults.returnPct;
    m.unpaidRatePct = defaults.unpaidPct;
}

} // namespace

Step followUpMailing(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    printIntroduction(console);
    for (;;) {
        console.locate(CostQuestionRow, 3);
        console.printLine(
            "What is the cost per thousand to mail follow up offer to space ad names?");
        const std::string cost = askText(console, "> ");
        m.spaceAd.followUpCostPerThousand = answerValue(cost);
        if (cost == BACK_ANSWER) {
            return Step::SpaceAdOptionsMenu;
        }
        console.endLine();
        console.printLine("  What is the selling price of the offer mailed to space ad names?");
        const std::string price = askText(console, "> ");
        m.spaceAd.followUpPrice = answerValue(price);
        if (price != BACK_ANSWER) {
            break;
        }
        eraseBelowCostQuestion(console);
    }

    evaluateAtBreakevenIfNoOrders(session);
    console.clear();
    setUpFollowUp(m, session.defaults);
    if (m.quantityMailed == 0) {
        return Step::SpaceAd;
    }
    m.spaceAd.carriedProfit = m.netProfit;
    if (m.spaceAd.carriedProfit > 0) {
        m.costPerThousand = m.spaceAd.followUpCostPerThousand;
    }
    // From here on a Quick Check mailing, which keeps the rates and the cost of an unpaid
    // order it is handed.
    m.menuChoice = code(MainMenuChoice::QuickCheck);
    m.optionChoice = code(MailingOption::UnpaidOrReturnCost);
    return Step::PrepareFromPrice;
}

} // namespace responda
