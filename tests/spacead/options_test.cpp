/*
 * Walks through the options menu that Enter opens at the orders question, and checks what its
 * choices do to the entry, the results and the screen. A dialogue gives the cost and price, at
 * times a number of orders, then an empty answer, a menu number and the answers that choice asks
 * for. After a change the ad is evaluated again, at the orders entered before or, without any, at
 * the new breakeven. Several changes can be chained, with an empty answer between them to reopen
 * the menu.
 */
#include "model/codes.hpp"
#include "space_ad_fixture.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// The prompt is on row 23 of a 24-row screen, so the answer and little else fits before the menu
// scrolls. Choice 10 is accepted though the menu doesn't list it.
const std::vector<std::string> menuScreen = {
    "",   "",
    "",   "",
    "",   "  Select variable you wish to change and enter number.",
    "",   "     1.  Cost to Fulfill                       2.  Selling Price",
    "",   "     3.  Cost of Space                         4.  Reorder Analysis",
    "",   "     5.  Percent unpaid                        6.  Percent returned",
    "",   "     7.  Unpaid AND Return Rate                8.  Unpaid/Return Costs",
    "",   "     9.  Mail an offer to inquiry names or orders from space ad",
    "",   "    11.  Return to Main Menu                  12.  Print or save report",
    "",   "    13.  Percent Credit Card Sales            14.  Credit Card Premium",
    "",   "",
    "> ",
};

const std::string FollowUpCostQuestion =
    "  What is the cost per thousand to mail follow up offer to space ad names?";

TEST(SpaceAdOptions, EnterAtTheOrdersQuestionOpensTheMenu) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", ""});
    h.expectScreen(menuScreen);
}

// Fractions are not cut down to a whole choice: 2.5 doesn't act as 2, nor 0.5 as 0, which would
// show the figures.
TEST(SpaceAdOptions, ANumberThatIsNoChoiceDrawsTheMenuAgain) {
    for (const char* answer : {"15", "-1", "2.5", "0.5"}) {
        SCOPED_TRACE(answer);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "", answer});
        h.expectScreen(menuScreen);
    }
}

TEST(SpaceAdOptions, TextIsRefusedBelowTheMenu) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "", "abc"});
    // The answer, a blank, the message and a new prompt run to row 26, so two rows scroll off the
    // top. The bare prompt at the end is dropped because "> abc" takes its place.
    std::vector<std::string> expected(menuScreen.begin() + 2, menuScreen.end() - 1);
    expected.insert(expected.end(), {"> abc", "", "Redo from start", "> "});
    h.expectScreen(expected);
}

// No evaluation has been run at this point, so the orders and even the total costs read zero
// despite the $1,250 of space.
TEST(SpaceAdOptions, ChoiceZeroRightAfterTheFirstScreenShowsTheFiguresUnevaluated) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "", "0"});
    h.expectRows(11, {"  This ad pulls     0   orders.", "", "",
                      "  Total paid revenue:       $0.00          Total Costs:       $0.00"});
    EXPECT_EQ(h.session.results.evaluation.initialOrders.value(), 0.0f);
}

// The default share is 30 percent, so a price of 60 gives 18 where the old price gave 15. A single
// Y in either case counts as consent; "yes" and an empty answer leave the cost alone.
TEST(SpaceAdOptions, ANewPriceMovesTheFulfillmentCostOnlyOnY) {
    const struct {
        const char* answer;
        float fulfillment;
    } cases[] = {{"Y", 18.0f}, {"y", 18.0f}, {"N", 15.0f}, {"yes", 15.0f}, {"", 15.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "100", "", "2", "60", c.answer});
        EXPECT_EQ(h.session.entry.sellingPrice.value(), 60.0f);
        EXPECT_FLOAT_EQ(h.session.entry.fulfillmentCost.value(), c.fulfillment);
        // Evaluated again at the 100 orders entered before.
        EXPECT_EQ(h.session.results.evaluation.initialOrders.value(), 100.0f);
    }
}

TEST(SpaceAdOptions, ThePriceQuestionsFollowTheMenuAnswer) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "", "2", "60"});
    // The menu answer was typed on row 23. The dialogue below it ends five rows past the bottom,
    // which moves it up to row 18.
    h.expectRows(18, {"> 2", "     Selling price is? ", "> 60", "",
                      " Change fulfillment cost to default percent of selling price? ",
                      " ( Enter Y to change, N to leave cost as is ) ", "> "});
}

// An order brings 0.9 * 35 less 0.1 * 17.60 for the unpaid share, or 29.74. 1250 / 29.74 is 42
// initial orders, of which 90 percent, 38, are paid. The ad is then evaluated at those 42.
TEST(SpaceAdOptions, AChangeBeforeAnyOrdersShowsTheNewBreakeven) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "", "5", "10"});
    h.expectRows(7, {"  With 10  percent unpaid and no requests for returns, you need   42",
                     "  initial orders to net the   38  paid orders you need to break even.", "",
                     "  This ad pulls     42  orders.   After deducting unpaids and returns,"});
}

// 3500 / 35 is exactly the 100 orders entered before, so the evaluation that follows comes out at
// a profit of zero.
TEST(SpaceAdOptions, ANewCostOfSpaceIsSolvedAgain) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "100", "", "3", "3500"});
    const OfferEntry& entry = h.session.entry;
    const AnalysisResults& results = h.session.results;
    EXPECT_EQ(entry.costPerThousand.value(), 35.0f);
    EXPECT_NEAR(results.breakeven.orders.value(), 100, 1e-3);
    h.expectRows(3, {"  Cost of Space:   $3,500            Sales per order:      $50.00"});
    h.expectRows(16, {"  Total profit:        $0.00"});
}

TEST(SpaceAdOptions, AnUnpaidCostChoiceOtherThanTwoAsksTheCollectionCost) {
    for (const char* choice : {"1", "3"}) {
        SCOPED_TRACE(choice);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "", "8", choice, "7"});
        EXPECT_EQ(h.session.entry.collectionCost.value(), 7.0f);
        // The cost of an unpaid order is derived again from the new figure: 15 of fulfillment plus
        // 7.
        EXPECT_EQ(h.session.entry.unpaidOrderCost.value(), 22.0f);
    }
    SpaceAdHarness h;
    h.runAd({"1250", "50", "", "8", "2"});
    h.expectRows(5, {"   Enter 1 to change Unpaid cost, enter 2 to change Return cost", "> 2", "",
                     " Enter new out-of-pocket cost for a returned order: ", "> "});
}

TEST(SpaceAdOptions, AnUnpaidOrderCostsItsFulfillmentAndTheCollectionCost) {
    // The defaults collect for 2.60; the fulfillment starts at 15.
    const struct {
        const char* name;
        std::initializer_list<std::string_view> answers;
        float unpaidOrderCost;
    } cases[] = {
        {"from the entry on", {"1250", "50"}, 15 + 2.6f},
        {"after a new fulfillment cost", {"1250", "50", "", "1", "20"}, 20 + 2.6f},
        {"after a new price and its fulfillment", {"1250", "50", "", "2", "60", "Y"}, 18 + 2.6f},
        {"after a new collection cost", {"1250", "50", "", "8", "1", "7", "", "1", "20"}, 20 + 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceAdHarness h;
        h.runAd(c.answers);
        EXPECT_FLOAT_EQ(h.session.entry.unpaidOrderCost.value(), c.unpaidOrderCost);
    }
}

TEST(SpaceAdOptions, CardShareAndPremiumAreTakenAsPercents) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "100", "", "13", "50", "", "14", "10"});
    const OfferEntry& entry = h.session.entry;
    const AnalysisResults& results = h.session.results;
    EXPECT_FLOAT_EQ(entry.cardSalesShare.value(), 0.5f);
    // Both answers are divided by 100 before they are stored, and the premium applies to the card
    // share alone: 0.5 * 0.1 is 0.05.
    EXPECT_FLOAT_EQ(entry.cardPremiumShare.value(), 0.1f);
    // 5 percent of the 5000 dollars of revenue goes to the card premium.
    EXPECT_FLOAT_EQ(results.evaluation.totalCosts.value(), 2750.0f + 250.0f);
}

TEST(SpaceAdOptions, ChoicesTenAndNineStartTheFollowUpMailing) {
    for (const char* choice : {"9", "10"}) {
        SCOPED_TRACE(choice);
        SpaceAdHarness h;
        h.runAd({"1250", "50", "", choice});
        h.expectRows(13, {FollowUpCostQuestion, "> "});
    }
}

TEST(SpaceAdOptions, ChoiceTwelveReportsThenShowsTheResultsAgainUnevaluated) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "100", "", "12", "Spring ad", "2"});
    // One report must mean one append.
    EXPECT_EQ(h.files.appends, 1);
    h.expectRows(16, {"  Total profit:    $2,250.00"});
    // The option has to be cleared once the report is done, and the recovery mode put back to
    // General, so that neither carries over into the next question.
    EXPECT_EQ(h.session.screen.spaceAdOption, SpaceAdOption::None);
    EXPECT_EQ(h.session.recovery, Recovery::General);
}

// 3,000 of reorders at a 40 percent margin make the 1,200 of profit. Both figures outlive the
// reset, while the entry and the response go back to zero.
TEST(SpaceAdOptions, ChoiceElevenResetsAllButTheReorderFigures) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "100", "", "4", "3000", "", "", "11"});
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    const OfferEntry& entry = h.session.entry;
    const SpaceAdFigures& ad = h.session.spaceAd;
    EXPECT_EQ(entry.quantityMailed.value(), 0.0f);
    EXPECT_EQ(ad.enteredResponsePct.value(), 0.0f);
    EXPECT_EQ(ad.initialOrdersShown.value(), 0.0f);
    EXPECT_EQ(ad.reorder.reorderDollars.value(), 3000.0f);
    EXPECT_EQ(ad.reorder.reorderProfit.value(), 1200.0f);
}

// An inquiry ad has no sales to be unpaid. The attempt sets it up afresh from the cost of space,
// which also drops the 500 inquiries typed earlier.
TEST(SpaceAdOptions, AnInquiryAdIgnoresChangesToItsPlaceholderFigures) {
    SpaceAdHarness h;
    h.runAd({"2500", "", "500", "", "5", "10"});
    // Back to one inquiry per dollar of space, without unpaids.
    h.expectRows(8, {"  This ad pulls   2,500   inquiries."});
    EXPECT_EQ(h.session.entry.unpaidRatePct.value(), 0.0f);
}

} // namespace
} // namespace responda::testing
