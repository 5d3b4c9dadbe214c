/*
 * Checks two follow-ons of a space ad: reorder analysis, option 4, and the mailing of a further
 * offer to the names the ad brought in, option 9. Most tests start from one losing ad whose
 * answers end with the options menu open, then add their own choice. Reorder profit is set against
 * the loss of the ad. The follow-up spreads that loss over the paid orders, adds it to the mailing
 * cost and hands the entry to the Quick Check screens.
 */
#include "model/codes.hpp"
#include "space_ad_fixture.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// An ad that lost $2,000 on 400 paid orders: 16000 of space, a price of 50 with 15 of
// fulfillment, 400 orders.
const std::initializer_list<std::string_view> losingAd = {"16000", "50", "400", ""};

// 400 orders bring 20,000 and cost 16,000 + 400 * 15 = 22,000. The loss of 2,000 is $5.00 an
// order, and breakeven is 16,000 / 35 = 457 orders.
const std::vector<std::string> losingAdResults = {
    "",
    "",
    "  Cost of Space:   $16,000            Sales per order:      $50.00",
    "",
    "  Fulfillment cost:   $15.00          Margin per order:      $35.00",
    "",
    "",
    "  With no unpaid orders or requests for refunds, you need  457",
    "  orders to break even.",
    "",
    "  This ad pulls   400   orders.",
    "",
    "",
    "  Total paid revenue:  $20,000.00          Total Costs:  $22,000.00",
    "",
    "  Total Loss: (  $2,000.00 )",
    "",
    "   Media cost per paid order:     $40.00",
    "",
    "   Loss per paid order: (      $5.00 )",
};

// The fixed answers and those of the test are joined and queued before a single run. The first
// entry of "then" answers the options menu, because losingAd ends with the empty answer that opens
// it.
void runLosingAd(SpaceAdHarness& h, std::initializer_list<std::string_view> then) {
    std::vector<std::string_view> answers(losingAd);
    answers.insert(answers.end(), then);
    h.keys.line("3");
    queueAnswers(h.keys, answers);
    EXPECT_FALSE(h.run());
}

// Reorders earn 40 percent: 3,000 gives 1,200, which cuts the loss to 800, or $2.00 for each of
// 400 customers. The group breaks even at 2,000 / 0.4 = 5,000. From that amount on, the wording
// changes from a remaining loss to a lifetime profit.
TEST(ReorderAnalysis, ShowsHowMuchOfTheLossTheReordersEarnBack) {
    const struct {
        const char* dollars;
        std::vector<std::string> lines;
    } cases[] = {
        {"3000",
         {"   Reorder income of   $3,000  nets you a profit of:    $1,200",
          "   Average reorder per customer in group:    $7.50.",
          "   Initial loss reduced to:         $800",
          "   Cost per customer in group now:      $2.00",
          "   Group breaks even when reorder sales reach:         $5,000"}},
        {"6000",
         {"   Reorder income of   $6,000  nets you a profit of:    $2,400",
          "   Average reorder per customer in group:   $15.00.",
          "   Lifetime profit from group now:         $400",
          "   Profit per customer in group now:      $1.00"}},
        // A loss exactly covered shows the lifetime profit.
        {"5000",
         {"   Reorder income of   $5,000  nets you a profit of:    $2,000",
          "   Average reorder per customer in group:   $12.50.",
          "   Lifetime profit from group now:           $0",
          "   Profit per customer in group now:      $0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dollars);
        SpaceAdHarness h;
        runLosingAd(h, {"4", c.dollars});
        // Without the breakeven lines, the reorder lines under the per-order line; the
        // screen has scrolled by the rows it outgrew.
        std::vector<std::string> expected(losingAdResults.begin(), losingAdResults.begin() + 6);
        // Skips three rows: a blank and the two breakeven lines.
        expected.insert(expected.end(), losingAdResults.begin() + 9, losingAdResults.end());
        expected.push_back("");
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.insert(expected.end(), {"", " Hit enter to return to previous screen. > "});
        // The case of 3,000 has 25 rows and scrolls by one; the other two fit in 24. The
        // subtraction is unsigned, so a new case needs at least 24 rows in total.
        const std::size_t scrolled = expected.size() - 24;
        expected.erase(expected.begin(), expected.begin() + static_cast<long>(scrolled));
        h.expectScreen(expected);
    }
}

// The breakeven lines that the reorder screen leaves out must come back.
TEST(ReorderAnalysis, EnterThenDrawsTheResultsInFull) {
    SpaceAdHarness h;
    runLosingAd(h, {"4", "3000", ""});
    std::vector<std::string> expected = losingAdResults;
    h.expectScreen(withOrdersQuestion(expected));
}

// The follow-up dialogue down to its first question.
const std::vector<std::string> followUpCostQuestion = {
    "",
    "",
    "",
    "  You can press F1 to return to the previous question.",
    "",
    "",
    "  This function will carry over the loss from your space ad response",
    "  to a mailing of a follow-up offer to the space ad respondents.",
    "  This function can be most helpful in evaluting inquiry-generating programs.",
    "",
    "",
    "",
    "  What is the cost per thousand to mail follow up offer to space ad names?",
};
const std::string FollowUpPriceQuestion =
    "  What is the selling price of the offer mailed to space ad names?";

std::vector<std::string> followUpScreen(std::initializer_list<std::string> below) {
    std::vector<std::string> rows = followUpCostQuestion;
    rows.insert(rows.end(), below);
    return rows;
}

TEST(FollowUpMailing, AsksTheFollowUpCostAndPriceUnderItsExplanation) {
    SpaceAdHarness h;
    runLosingAd(h, {"9", "300"});
    h.expectScreen(followUpScreen({"> 300", "", FollowUpPriceQuestion, "> "}));
}

// The loss of 2,000 over 400 paid orders is $5 a name, or 5,000 per thousand. With the 300 for the
// mailing itself that makes 5,300, and 400 names cost 2,120.
TEST(FollowUpMailing, CarriesTheLossOverToAQuickCheckMailing) {
    SpaceAdHarness h;
    runLosingAd(h, {"9", "300", "20"});
    const OfferEntry& entry = h.session.entry;
    EXPECT_EQ(entry.quantityMailed.value(), 400.0f);
    EXPECT_EQ(entry.costPerThousand.value(), 5300.0f);
    EXPECT_EQ(entry.mediaCost.value(), 2120.0f);
    // The loss is kept as a negative profit.
    EXPECT_EQ(h.session.spaceAd.carriedProfit.value(), -2000.0f);
    EXPECT_EQ(h.session.screen.menuChoice, MainMenuChoice::QuickCheck);
    // The mailing results screen, with the default rates.
    h.expectRows(1, {" Number mailed:   400         In-mail cost per thousand:   $5,300.00",
                     " Total in-mail cost:   $2,120             Sales per order:   $20.00",
                     " Fulfillment cost per order:    $6.00      Margin per order:   $14.00", "",
                     " With  2.50 percent unpaid and  11.00 percent returned, breakeven"});
}

TEST(FollowUpMailing, TheLossCarriedIncludesWhatTheUnpaidOrdersCost) {
    // 10 percent unpaid: 40 unpaid orders at 15 of fulfillment and 2.60 of collection
    // add 704 to the loss, 4,104 on 360 paid orders.
    SpaceAdHarness h;
    runLosingAd(h, {"5", "10", "", "9", "300", "20"});
    const OfferEntry& entry = h.session.entry;
    EXPECT_EQ(h.session.spaceAd.carriedProfit.value(), -4104.0f);
    EXPECT_EQ(entry.quantityMailed.value(), 360.0f);
    // 4,104 / 360 is 11.40 a name. Dividing by the 400 initial orders would give too low a cost,
    // since unpaid orders are not mailed to.
    EXPECT_FLOAT_EQ(entry.costPerThousand.value(), 11400.0f + 300.0f);
}

// The ad earned 2,250, and that must not make the mailing cheaper: the cost stays at the 300
// typed, for the 100 names.
TEST(FollowUpMailing, AProfitableAdCarriesNothingOver) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "100", "", "9", "300", "20"});
    EXPECT_EQ(h.session.entry.quantityMailed.value(), 100.0f);
    EXPECT_EQ(h.session.entry.costPerThousand.value(), 300.0f);
}

TEST(FollowUpMailing, AnInquiryAdCarriesItsCostPerInquiryName) {
    SpaceAdHarness h;
    h.runAd({"2500", "", "500", "", "9", "300", "20"});
    EXPECT_EQ(h.session.entry.quantityMailed.value(), 500.0f);
    // 2,500 of space over 500 inquiries is $5 a name, so 5,000 + 300. The comparison allows for
    // rounding in the division.
    EXPECT_NEAR(h.session.entry.costPerThousand.value(), 5300, 0.01);
}

TEST(FollowUpMailing, WithoutOrdersTheFiguresAtBreakevenAreHandedOver) {
    // A breakeven of a fifth of an order is shown as 0 but followed up from one order.
    SpaceAdHarness h;
    h.runAd({"7", "50", "", "9", "300", "20"});
    // The count handed over is the one raised to a whole order. The 0 on the screen would leave no
    // names to mail to.
    EXPECT_EQ(h.session.entry.quantityMailed.value(), 1.0f);
    EXPECT_EQ(h.session.screen.menuChoice, MainMenuChoice::QuickCheck);
}

TEST(FollowUpMailing, F1AtThePriceAsksTheCostAgainOnTheSameScreen) {
    SpaceAdHarness back;
    runLosingAd(back, {"9", "300", "F1"});
    // The explanation and the question stay; the answers below them are gone.
    back.expectScreen(followUpScreen({"> "}));

    // So a shorter answer reads as typed, not as the tail of the earlier one.
    SpaceAdHarness h;
    runLosingAd(h, {"9", "300", "F1", "5"});
    h.expectScreen(followUpScreen({"> 5", "", FollowUpPriceQuestion, "> "}));
    EXPECT_EQ(h.session.spaceAd.followUpCostPerThousand.value(), 5.0f);
}

TEST(FollowUpMailing, F1AtTheCostReturnsToTheOptionsMenu) {
    SpaceAdHarness h;
    runLosingAd(h, {"9", "F1"});
    h.expectRows(6, {"  Select variable you wish to change and enter number."});
    // The prompt is back on row 23, where a freshly drawn menu has it, so nothing of the follow-up
    // dialogue has pushed it down.
    h.expectRows(23, {"> "});
}

} // namespace
} // namespace responda::testing
