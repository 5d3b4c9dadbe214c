/*
 * Lets the user change one figure of the ad and sends the change through a new computation. The
 * menu is driven by a table: a row either names a question and the entry field its answer fills,
 * or a dialogue for choices that need more than one answer, or just the next step. Rows and
 * dialogues that change the entry lead to the recomputation, which solves the ad again, picks the
 * response to use and passes on to the evaluation. An inquiry ad leaves that path early and is set
 * up again instead.
 */
#include "spacead/space_ad_options.hpp"

#include "console/answers.hpp"
#include "console/screen_page.hpp"
#include "engine/relations.hpp"
#include "engine/space_ad.hpp"
#include "model/codes.hpp"
#include "options/cost_question.hpp"
#include "options/option_row.hpp"
#include "spacead/space_ad_solve.hpp"

namespace responda {

namespace {

// The numbers printed here are what the user types, so a change to them has to be matched in the
// choices of optionRows.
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

// Shared by the single-rate rows of the table and by changeBothRates, so that a rate is asked in
// the same words either way.
constexpr std::string_view UnpaidRateQuestion = " What is the new unpaid rate ";
constexpr std::string_view ReturnRateQuestion = " What is the new returned for refund rate ";

// A new price makes the ad a priced ad, whatever it was.
Step changeSellingPrice(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    // Without this, recomputeSpaceAd would still take the inquiry branch, and setting up the
    // inquiry ad would put its placeholder price over the one entered here.
    session.spaceAd.inquiryAdFlag = false;
    console.printLine("     Selling price is? ");
    entry.sellingPrice = askNumber(console, "> ");
    console.endLine();
    console.printLine(" Change fulfillment cost to default percent of selling price? ");
    console.printLine(" ( Enter Y to change, N to leave cost as is ) ");
    // A yes works the cost out from the price just stored, so the price has to be in the entry
    // first. Any other answer leaves the old cost standing against the new price.
    if (isYes(askText(console, "> "))) {
        entry.fulfillmentCost = fulfillmentCostFromPrice(entry.sellingPrice, session.defaults);
    }
    return Step::RecomputeSpaceAd;
}

Step changeBothRates(Session& session) {
    OfferEntry& entry = session.entry;
    // Both answers are stored before the one recomputation. Choices 5 and 6 taken in turn would
    // recompute the ad in between, with one new rate and one old.
    entry.unpaidRatePct = askOptionQuestion(session.console, UnpaidRateQuestion);
    entry.returnRatePct = askOptionQuestion(session.console, ReturnRateQuestion);
    return Step::RecomputeSpaceAd;
}

// The recomputation works the new collection cost into the cost of an unpaid order.
Step changeAdUnpaidOrReturnCost(Session& session) {
    OfferEntry& entry = session.entry;
    // The collection cost is asked here only when that cost was chosen; with either choice the ad
    // is recomputed.
    if (collectionCostChosen(session.console, entry, costChangePage)) {
        entry.collectionCost = askCollectionCost(session.console);
    }
    return Step::RecomputeSpaceAd;
}

// The cost of space is held twice, as the media cost and as a cost per thousand pieces. This
// brings the second in line with the first, so it has to run after the new media cost is stored;
// otherwise the two would describe different ads.
void updateCostPerThousandFromSpace(OfferEntry& entry) {
    entry.costPerThousand = costPerThousandOfSpace(entry.mediaCost);
}

// The report, once taken, leaves no choice behind it.
Step takeReport(Session& session) {
    session.screen.spaceAdOption = SpaceAdOption::None;
    return Step::RunReport;
}

using Row = OptionRow<SpaceAdOption>;
using enum SpaceAdOption;
using M = OfferEntry;

// In the order the choices are tested; 10 is not on the menu and acts as 9.
constexpr Row optionRows[] = {
    {.choice = None, .next = Step::ShowSpaceAdResults},
    {.choice = CardPremium,
     .question = " Enter new percent premium paid on credit card sales",
     .figure = &M::cardPremiumShare,
     .unit = AnswerUnit::Percent,
     .next = Step::RecomputeSpaceAd,
     .effect = markCardPremiumShareSet},
    {.choice = CardSalesShare,
     .question = " Enter new percent of sales paid by credit card",
     .figure = &M::cardSalesShare,
     .unit = AnswerUnit::Percent,
     .next = Step::RecomputeSpaceAd,
     .effect = markCardSalesShareSet},
    {.choice = Report, .dialogue = takeReport},
    {.choice = MainMenu, .next = Step::ReturnToMainMenu},
    {.choice = FollowUpMailingToo, .next = Step::FollowUpMailing},
    {.choice = FollowUpMailing, .next = Step::FollowUpMailing},
    {.choice = UnpaidOrReturnCost, .dialogue = changeAdUnpaidOrReturnCost},
    {.choice = BothRates, .dialogue = changeBothRates},
    {.choice = ReturnRate,
     .question = ReturnRateQuestion,
     .figure = &M::returnRatePct,
     .next = Step::RecomputeSpaceAd},
    {.choice = UnpaidRate,
     .question = UnpaidRateQuestion,
     .figure = &M::unpaidRatePct,
     .next = Step::RecomputeSpaceAd},
    {.choice = SpaceAdOption::ReorderAnalysis, .next = Step::ReorderAnalysis},
    {.choice = CostOfSpace,
     .question = " Enter new cost of space ",
     .figure = &M::mediaCost,
     .next = Step::RecomputeSpaceAd,
     .effect = updateCostPerThousandFromSpace},
    {.choice = SellingPrice, .dialogue = changeSellingPrice},
    // Kept on purpose: docs/behaviour.md, Space ad.
    {.choice = FulfillmentCost,
     .question = "  What is new cost of goods ",
     .figure = &M::fulfillmentCost,
     .next = Step::RecomputeSpaceAd},
};

} // namespace

Step spaceAdOptionsMenu(Session& session) {
    return takeMenuChoice(session, menuPage, optionRows, Step::SpaceAdOptionsMenu);
}

Step recomputeSpaceAd(Session& session) {
    AnalysisResults& results = session.results;
    const SpaceAdFigures& ad = session.spaceAd;
    // An inquiry ad is not solved for a breakeven. Its set-up step leads to the evaluation by
    // itself, so both branches end at the same step.
    if (ad.inquiryAdFlag) {
        return Step::SetUpInquiryAd;
    }
    solveSpaceAd(session);
    // Has to follow solveSpaceAd, because the fallback is the new breakeven response. If 250
    // orders were entered earlier, the entered response is 250 / 1000 = 0.25 percent, and the
    // changed ad is evaluated at that same pull.
    results.responsePct =
        adResponseAfterRecomputing(ad.enteredResponsePct, results.breakeven.responsePct);
    return Step::EvaluateSpaceAdResults;
}

} // namespace responda
