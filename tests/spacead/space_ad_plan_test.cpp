/*
 * Checks how planSpaceAdResults turns the entry, the results, the ad's figures and the screen
 * state into a plan of what to show. The first test runs a table of inputs and compares the
 * breakeven case and the rates in play. The second plans twice from one entry and one set of
 * results, changing the option and the inquiry flag in between, so the differences between the two
 * plans come from those alone.
 */
#include "model/codes.hpp"
#include "spacead/space_ad_plan.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace responda {
namespace {

struct LinesCase {
    std::string name;
    float unpaidPct, returnPct, breakevenResponsePct;
    // Yes and no as 1 and 0: the loop compares them with 1 to set the bool fields.
    Figure priceBelowFulfillment, noBreakeven;
    bool inquiryAdFlag;
    SpaceAdOption option;
    std::optional<BreakevenCase> breakeven; // none: no breakeven lines
    RatesInPlay rates;
};

TEST(SpaceAdResultsPlan, ChoosesTheBreakevenLines) {
    using enum BreakevenCase;
    using Rates = RatesInPlay;
    const SpaceAdOption none = SpaceAdOption::None;
    const SpaceAdOption reorder = SpaceAdOption::ReorderAnalysis;
    // Where conditions overlap, the rows fix which one wins: with both flags at 1 the price case
    // is expected, not Impossible, and unpaids of -5 beside returns of 4 give Negative, not
    // ReturnsOnly. A breakeven response of 1800 with both flags at 0 is BeyondReach.
    const std::vector<LinesCase> cases = {
        {"both rates", 5, 4, 1.5f, 0, 0, false, none, Reached, Rates::Both},
        {"returns only", 0, 4, 1.5f, 0, 0, false, none, Reached, Rates::ReturnsOnly},
        {"no rates", 0, 0, 1.5f, 0, 0, false, none, Reached, Rates::None},
        {"unpaids only", 5, 0, 1.5f, 0, 0, false, none, Reached, Rates::UnpaidsOnly},
        {"a rate below 0", -5, 4, 1.5f, 0, 0, false, none, Reached, Rates::Negative},
        {"price below fulfillment", 5, 4, 1.5f, 1, 1, false, none, PriceNotAboveFulfillment,
         Rates::Both},
        {"impossible", 5, 4, 1.5f, 0, 1, false, none, Impossible, Rates::Both},
        {"beyond reach", 5, 4, 1800, 0, 0, false, none, BeyondReach, Rates::Both},
        {"an inquiry ad", 0, 0, 1.5f, 0, 0, true, none, std::nullopt, Rates::None},
        {"a reorder analysis just made", 5, 4, 1.5f, 0, 0, false, reorder, std::nullopt,
         Rates::Both},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh for each case, so no figure carries over from the row before.
        OfferEntry entry;
        AnalysisResults results;
        entry.unpaidRatePct = c.unpaidPct;
        entry.returnRatePct = c.returnPct;
        results.breakeven.responsePct = c.breakevenResponsePct;
        results.priceBelowFulfillment = c.priceBelowFulfillment == 1;
        results.breakeven.impossible = c.noBreakeven == 1;
        const SpaceAdResultsPlan plan = planSpaceAdResults(
            entry, results, {.inquiryAdFlag = c.inquiryAdFlag}, {.spaceAdOption = c.option});
        EXPECT_EQ(plan.breakeven, c.breakeven);
        EXPECT_EQ(plan.rates, c.rates);
    }
}

// The reorder lines take the place of the returned and unpaid counts; an inquiry ad's
// loss is a cost per inquiry name.
TEST(SpaceAdResultsPlan, ChoosesTheBlocksBelowTheBreakeven) {
    OfferEntry entry;
    AnalysisResults results;
    entry.unpaidRatePct = 5;
    // A loss, so plan.profit is expected to be false.
    results.evaluation.netProfit = -100;
    SpaceAdFigures ad;
    ScreenState screen{.spaceAdOption = SpaceAdOption::ReorderAnalysis};
    SpaceAdResultsPlan plan = planSpaceAdResults(entry, results, ad, screen);
    EXPECT_TRUE(plan.reorderLines);
    EXPECT_FALSE(plan.returnedAndUnpaidCounts);
    EXPECT_TRUE(plan.withRates);
    EXPECT_FALSE(plan.profit);
    EXPECT_FALSE(plan.costPerInquiry);

    screen.spaceAdOption = SpaceAdOption::None;
    ad.inquiryAdFlag = true;
    plan = planSpaceAdResults(entry, results, ad, screen);
    EXPECT_FALSE(plan.reorderLines);
    EXPECT_TRUE(plan.returnedAndUnpaidCounts);
    EXPECT_TRUE(plan.costPerInquiry);
}

} // namespace
} // namespace responda
