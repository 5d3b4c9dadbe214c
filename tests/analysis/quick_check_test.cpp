/*
 * Plays the Quick Check entry from main menu choice 1 through a ProgramHarness, with the keys
 * queued before the run, then reads back the screen rows and the session's figures. The queue
 * decides how far a run gets: the menu choice and a cost stop at the price prompt, and a price
 * carries on into the results. A run has a harness of its own, so no figures pass from one to the
 * next.
 */
#include "analysis/entry_script.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda::testing {
namespace {

const std::string F1Line =
    std::string(15, ' ') + "You can press F1 to return to the previous question.";
const std::string CostQuestion = "  Cost per thousand to mail is? ";
const std::string PriceQuestion = "     Selling price is? ";

TEST(QuickCheckEntry, AsksTheCostThenThePriceOfAHundredThousandPieces) {
    ProgramHarness h;
    queueAnswers(h.keys, {"1", "30"});
    EXPECT_FALSE(h.run());
    // Row 9 holds a bare prompt because the run ends while the price is awaited; the quantity and
    // media cost are already worked out by then.
    expectRows(h, {"", "", F1Line, "", CostQuestion, "> 30", "", PriceQuestion, "> ", ""});
    const OfferEntry& entry = h.session.entry;
    EXPECT_EQ(entry.quantityMailed.value(), 100000.0f);
    EXPECT_EQ(entry.costPerThousand.value(), 30.0f);
    // 100,000 pieces are 100 thousands, so 100 x 30 = 3,000.
    EXPECT_EQ(entry.mediaCost.value(), 3000.0f);
}

// A cost answer that wraps onto the price question's rows leaves nothing there: the
// price typed reads as it is taken.
TEST(QuickCheckEntry, ALongCostAnswerLeavesNoTailBesideThePrice) {
    // The prompt takes 2 of the 80 columns on row 6. 159 characters put just one on row 8, the
    // price question's row; 238 fill row 8 exactly (2 + 238 = 240); 255 run 17 characters into row
    // 9, where the price is typed.
    for (const std::size_t length : {159u, 238u, 255u}) {
        ProgramHarness h;
        // Leading zeros give the length without changing the value, which stays 450.
        const std::string cost = std::string(length - 3, '0') + "450";
        queueAnswers(h.keys, {"1", cost});
        h.keys.type("30");
        EXPECT_FALSE(h.run());
        expectRows(h, 8, {PriceQuestion, "> 30", "", ""});
        EXPECT_EQ(h.row(6), "> " + std::string(78, '0')) << "the cost stays";
        EXPECT_EQ(h.session.entry.costPerThousand.value(), 450.0f) << length;
    }
}

TEST(QuickCheckEntry, CostWithADollarSignIsTakenAsNothing) {
    ProgramHarness h;
    queueAnswers(h.keys, {"1", "$450"});
    EXPECT_FALSE(h.run());
    // The dollar sign makes the whole answer count as 0, not 450, and the media cost follows it.
    EXPECT_EQ(h.session.entry.costPerThousand.value(), 0.0f);
    EXPECT_EQ(h.session.entry.mediaCost.value(), 0.0f);
}

TEST(QuickCheckEntry, F1AtTheCostReturnsToTheMainMenu) {
    ProgramHarness h;
    queueAnswers(h.keys, {"1", "F1"});
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    // The 100,000 pieces set on entering the Quick Check are gone once the menu is back.
    EXPECT_EQ(h.session.entry.quantityMailed.value(), 0.0f);
}

TEST(QuickCheckEntry, F1AtThePriceAsksBothAgainOnAClearedScreen) {
    ProgramHarness h;
    queueAnswers(h.keys, {"1", "30", "F1", "40"});
    EXPECT_FALSE(h.run());
    expectRows(h, {"", "", F1Line, "", CostQuestion, "> 40", "", PriceQuestion, "> ", ""});
    EXPECT_EQ(h.session.entry.costPerThousand.value(), 40.0f);
    EXPECT_EQ(h.session.entry.mediaCost.value(), 4000.0f);
}

TEST(QuickCheckEntry, HandsOverToTheAnalysisWithTheDefaults) {
    ProgramHarness h;
    queueAnswers(h.keys, {"1", "450", "50"});
    EXPECT_FALSE(h.run());
    const OfferEntry& entry = h.session.entry;
    const AnalysisResults& results = h.session.results;
    EXPECT_EQ(entry.mediaCost.value(), 45000.0f);
    EXPECT_EQ(entry.sellingPrice.value(), 50.0f);
    EXPECT_EQ(entry.fulfillmentCost.value(), 12.0f);
    EXPECT_EQ(entry.unpaidRatePct.value(), 2.5f);
    EXPECT_EQ(entry.returnRatePct.value(), 11.0f);
    EXPECT_EQ(entry.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(entry.cardPremiumShare.value(), 0.04f);
    // The tolerance is half a unit in the fourth decimal, the precision at which the results
    // screen states 1.4514.
    EXPECT_NEAR(results.breakeven.responsePct.value(), 1.4514, 5e-5);
    // Evaluated at the breakeven response, and waiting at the response prompt.
    EXPECT_EQ(results.responsePct.value(), results.breakeven.responsePct.value());
    EXPECT_NEAR(results.evaluation.netProfit.value(), 0, 4);
    EXPECT_TRUE(showsRowPair(h, ResponsePromptLine2, "> "));
}

TEST(QuickCheckEntry, NoPriceNeverBreaksEven) {
    ProgramHarness h;
    // A blank price counts as 0, which is below the default fulfillment cost of 12.
    queueAnswers(h.keys, {"1", "450", ""});
    EXPECT_FALSE(h.run());
    EXPECT_TRUE(h.session.results.priceBelowFulfillment);
    EXPECT_TRUE(showsRowPair(
        h, " With selling price below fulfiilment cost, you'll never break even.", ""));
}

TEST(QuickCheckEntry, MisplacedTypeMarkShowsTheGeneralErrorScreen) {
    ProgramHarness h;
    queueAnswers(h.keys, {"1", "450", "12.5%"});
    EXPECT_FALSE(h.run());
    // Unlike the dollar sign, this answer is not taken as 0: the run ends on the error screen.
    EXPECT_EQ(h.row(12),
              ProgramHarness::full("     You have either made a mistake in entering your "
                                   "figures, or your figures"));
}

} // namespace
} // namespace responda::testing
