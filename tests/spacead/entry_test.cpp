/*
 * Runs the opening questions of the space ad dialogue, the cost of space and then the selling
 * price, and checks the first breakeven screen they lead to. Answers are queued through the
 * harness, and answer() carries on from a named step in the same session. Screen rows are compared
 * with fixed text, and the session's figures with values worked out from the answers. An empty
 * price turns the ad into an inquiry ad, and F1 leads back from a question.
 */
#include "space_ad_fixture.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// Stops short of the prompt, so a test appends its own answer or an empty "> ".
const std::vector<std::string> costQuestionRows = {
    "",
    "",
    "    PLEASE NOTE:  If applicable, be sure to add film costs or other",
    "                  prep charges to the cost of space.",
    "",
    "",
    "   How much did you pay to run this ad",
    "",
};

TEST(SpaceAdEntry, AsksTheCostOfSpaceThenTheSellingPrice) {
    SpaceAdHarness h;
    h.runAd({"1250"});
    std::vector<std::string> expected = costQuestionRows;
    expected.insert(
        expected.end(),
        {"> 1250", "", "", "  What is the selling price?",
         " (Just press enter if you're advertising to get inquiries instead of sales.) ", "> "});
    h.expectScreen(expected);
    const OfferEntry& entry = h.session.entry;
    // The ad is treated as a mailing of a nominal 100,000 pieces: 1250 / 100,000 * 1,000 gives the
    // 12.50 per thousand below.
    EXPECT_EQ(entry.quantityMailed.value(), 100000.0f);
    EXPECT_EQ(entry.mediaCost.value(), 1250.0f);
    EXPECT_EQ(entry.costPerThousand.value(), 12.5f);
}

TEST(SpaceAdEntry, ANegativeCostOfSpaceIsAskedAgainBelowTheAnswer) {
    SpaceAdHarness h;
    h.runAd({"-1250"});
    std::vector<std::string> expected = costQuestionRows;
    expected.insert(expected.end(),
                    {"> -1250", "   How much did you pay to run this ad", "", "> "});
    h.expectScreen(expected);
    // The refused answer must not reach the entry, which still holds no cost.
    EXPECT_EQ(h.session.entry.mediaCost.value(), 0.0f);

    h.answer(Step::SpaceAd, {"1250", "50"});
    h.expectRows(7, {"  With no unpaid orders or refund requests, you need   36"});
}

// Fulfillment starts at 30 percent of the price, 15 of 50, which leaves 35 per order. 1250 / 35 is
// 35.71 orders, printed as 36, but the totals keep the fraction: 35.71 * 50 is 1,785.71, not
// 1,800.
TEST(SpaceAdEntry, FirstScreenShowsTheOrdersNeededToBreakEven) {
    SpaceAdHarness h;
    h.runAd({"1250", "50"});
    std::vector<std::string> expected = {
        "",
        "",
        " Cost of Space:    $1,250            Sales per order:      $50.00",
        "",
        " Fulfillment cost:   $15.00          Margin per order:   $35.00",
        "",
        "  With no unpaid orders or refund requests, you need   36",
        "  orders to break even.",
        "",
        "",
        " Total paid revenue:      $1,785.71          Total Costs:      $1,785.71",
    };
    h.expectScreen(withOrdersQuestion(expected));
    EXPECT_NEAR(h.session.results.breakeven.orders.value(), 1250.0 / 35, 1e-3);
}

TEST(SpaceAdEntry, ABreakevenBeyondTheCapHasNoRealisticHope) {
    // A margin of under a cent: some 14 million orders, where the solver stops at 1.8
    // million, so no count is stated.
    SpaceAdHarness h;
    h.runAd({"100000", "0.01"});
    std::vector<std::string> expected = {
        "",
        "",
        " Cost of Space:  $100,000            Sales per order:       $0.01",
        "",
        " Fulfillment cost:    $0.00          Margin per order:    $0.01",
        "",
        "  With the figures entered, there's no realistic hope of breaking even.",
    };
    h.expectScreen(withOrdersQuestion(expected));
    // The cap is a response rate: 1,800 percent of the nominal 100,000 pieces is 1.8 million
    // orders.
    EXPECT_EQ(h.session.results.breakeven.responsePct.value(), 1800.0f);
}

TEST(SpaceAdEntry, APriceAbove999WidensTheFulfillmentAndMarginPictures) {
    SpaceAdHarness h;
    h.runAd({"125000", "1000"});
    h.expectRows(5, {" Fulfillment cost:     $300.00              Margin per order:     $700.00"});
}

// 7 / 35 is 0.2 of an order. It rounds to 0 on the screen, while the figure later steps work with
// is raised to 1, so the two are held apart.
TEST(SpaceAdEntry, ABreakevenOfAFifthOfAnOrderShowsAsNoneButCountsAsOne) {
    SpaceAdHarness h;
    h.runAd({"7", "50"});
    h.expectRows(7, {"  With no unpaid orders or refund requests, you need    0"});
    EXPECT_EQ(h.session.results.breakeven.orders.value(), 1.0f);
    EXPECT_EQ(h.session.spaceAd.breakevenOrdersShown.value(), 0.0f);
}

TEST(SpaceAdEntry, F1AtTheCostShowsTheMainMenuWithoutTheReset) {
    SpaceAdHarness h;
    // The first pass ends in option 11, which resets the figures, so what is checked below comes
    // from the second pass.
    h.runAd({"1250", "50", "100", "", "11", "3", "1250", "50", "100"});
    h.answer(Step::SpaceAd, {"F1"});
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    // The figures of the ad are still there: no reset on this way back.
    EXPECT_EQ(h.session.results.evaluation.netProfit.value(), 2250.0f);
    // 100 orders out of the nominal 100,000 pieces are 0.1 percent.
    EXPECT_EQ(h.session.spaceAd.enteredResponsePct.value(), 0.1f);
}

TEST(SpaceAdEntry, F1AtThePriceAsksTheCostAgainOnAClearedScreen) {
    SpaceAdHarness h;
    h.runAd({"1250", "F1"});
    std::vector<std::string> expected = costQuestionRows;
    expected.push_back("> ");
    h.expectScreen(expected);
}

// The count starts equal to the dollars of space, 2,500, which makes each name cost $1.00. A real
// count replaces it: 2,500 / 500 is $5.00.
TEST(SpaceAdEntry, NoPriceMakesAnInquiryAdOfOneInquiryPerDollarOfSpace) {
    SpaceAdHarness h;
    h.runAd({"2500", ""});
    std::vector<std::string> expected = {
        "",
        "",
        "  Cost of Space:   $2,500            Sales per order:       $0.00",
        "",
        "  Fulfillment cost:    $0.00          Margin per order:       $0.00",
        "",
        "",
        "  This ad pulls   2,500   inquiries.",
        "",
        "",
        "  Total paid revenue:       $0.00          Total Costs:   $2,500.00",
        "",
        "  Total Loss: (  $2,500.00 )",
        "",
        "    Cost per inquiry name is:     $1.00",
    };
    h.expectScreen(withOrdersQuestion(expected));

    h.answer(Step::AskOrdersReceived, {"500"});
    h.expectRows(8, {"  This ad pulls   500   inquiries."});
    h.expectRows(13,
                 {"  Total Loss: (  $2,500.00 )", "", "    Cost per inquiry name is:     $5.00"});
}

} // namespace
} // namespace responda::testing
