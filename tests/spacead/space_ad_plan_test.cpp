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
    Figure priceBelowFulfillment, noBreakeven, inquiryFlag, optionChoice;
    std::optional<BreakevenCase> breakeven; // none: no breakeven lines
    RatesInPlay rates;
};

TEST(SpaceAdResultsPlan, ChoosesTheBreakevenLines) {
    using enum BreakevenCase;
    using Rates = RatesInPlay;
    const Figure inquiry = code(AdKind::Inquiry);
    const Figure reorder = code(SpaceAdOption::ReorderAnalysis);
    const std::vector<LinesCase> cases = {
        {"both rates", 5, 4, 1.5f, 0, 0, 0, 0, Reached, Rates::Both},
        {"returns only", 0, 4, 1.5f, 0, 0, 0, 0, Reached, Rates::ReturnsOnly},
        {"no rates", 0, 0, 1.5f, 0, 0, 0, 0, Reached, Rates::None},
        {"unpaids only", 5, 0, 1.5f, 0, 0, 0, 0, Reached, Rates::UnpaidsOnly},
        {"a rate below 0", -5, 4, 1.5f, 0, 0, 0, 0, Reached, Rates::Negative},
        {"price below fulfillment", 5, 4, 1.5f, 1, 1, 0, 0, PriceNotAboveFulfillment, Rates::Both},
        {"impossible", 5, 4, 1.5f, 0, 1, 0, 0, Impossible, Rates::Both},
        {"beyond reach", 5, 4, 1800, 0, 0, 0, 0, BeyondReach, Rates::Both},
        {"an inquiry ad", 0, 0, 1.5f, 0, 0, inquiry, 0, std::nullopt, Rates::None},
        {"a reorder analysis just made", 5, 4, 1.5f, 0, 0, 0, reorder, std::nullopt, Rates::Both},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        MailingAnalysis m;
        m.unpaidRatePct = c.unpaidPct;
        m.returnRatePct = c.returnPct;
        m.breakeven.responsePct = c.breakevenResponsePct;
        m.priceBelowFulfillment = c.priceBelowFulfillment;
        m.breakeven.impossible = c.noBreakeven == 1;
        m.spaceAd.inquiryAdFlag = c.inquiryFlag;
        m.optionChoice = c.optionChoice;
        const SpaceAdResultsPlan plan = planSpaceAdResults(m);
        EXPECT_EQ(plan.breakeven, c.breakeven);
        EXPECT_EQ(plan.rates, c.rates);
    }
}

// The reorder lines take the place of the returned and unpaid counts; an inquiry ad's
// loss is a cost per inquiry name.
TEST(SpaceAdResultsPlan, ChoosesTheBlocksBelowTheBreakeven) {
    MailingAnalysis m;
    m.unpaidRatePct = 5;
    m.evaluation.netProfit = -100;
    m.optionChoice = code(SpaceAdOption::ReorderAnalysis);
    SpaceAdResultsPlan plan = planSpaceAdResults(m);
    EXPECT_TRUE(plan.reorderLines);
    EXPECT_FALSE(plan.returnedAndUnpaidCounts);
    EXPECT_TRUE(plan.withRates);
    EXPECT_FALSE(plan.profit);
    EXPECT_FALSE(plan.costPerInquiry);

    m.optionChoice = code(SpaceAdOption::None);
    m.spaceAd.inquiryAdFlag = code(AdKind::Inquiry);
    plan = planSpaceAdResults(m);
    EXPECT_FALSE(plan.reorderLines);
    EXPECT_TRUE(plan.returnedAndUnpaidCounts);
    EXPECT_TRUE(plan.costPerInquiry);
}

} // namespace
} // namespace responda
