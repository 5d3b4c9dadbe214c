#include "engine/offer.hpp"
#include "engine/worked_example_offer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda {
namespace {

using testing::workedExampleAsOffer;

TEST(SolveOffer, TellsTheOutcome) {
    struct Case {
        std::string name;
        Offer offer;
        BreakevenCase outcome;
    };
    Offer atFulfillment = workedExampleAsOffer();
    atFulfillment.fulfillmentCost = 50;
    Offer farAway = workedExampleAsOffer();
    farAway.mediaCost = 1000000;
    const std::vector<Case> cases = {
        {"the worked example", workedExampleAsOffer(), BreakevenCase::Reached},
        {"a price equal to the fulfillment cost", atFulfillment,
         BreakevenCase::PriceNotAboveFulfillment},
        {"returns and unpaids eating the margin", workedExampleAsOffer(50, 45),
         BreakevenCase::Impossible},
        {"a breakeven above the cap", farAway, BreakevenCase::BeyondReach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Breakeven b = solveOffer(c.offer);
        EXPECT_EQ(b.outcome, c.outcome);
        if (c.outcome == BreakevenCase::Reached) {
            EXPECT_NEAR(b.orders.value(), 13.5829, 5e-5);
            EXPECT_NEAR(b.responsePct.value(), 1.3583, 5e-5);
            EXPECT_NEAR(b.paidRevenue.value(), 618.02, 5e-3);
        }
        if (c.outcome == BreakevenCase::BeyondReach) {
            EXPECT_EQ(b.responsePct.value(), 1800.0f);
        }
    }
}

TEST(QuickCheckOffer, TakesTheDefaultCardFiguresOnlyWhereABreakevenIsSolved) {
    BusinessDefaults d;
    d.fulfillmentShareOfPrice = 0.25f;
    d.cardSalesShare = 0.55f;
    d.cardPremiumShare = 0.04f;
    d.unpaidPct = 5;
    d.returnPct = 4;
    d.collectCostPerUnpaid = 5;
    const Offer priced = quickCheckOffer(d, 450, 50);
    EXPECT_EQ(priced.mediaCost.value(), 45000.0f);
    EXPECT_EQ(priced.unpaidOrderCost.value(), 17.5f);
    EXPECT_EQ(priced.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(priced.cardPremiumShare.value(), 0.04f);
    const Offer free = quickCheckOffer(d, 450, 0);
    EXPECT_EQ(free.cardSalesShare.value(), 0.0f);
    EXPECT_EQ(free.cardPremiumShare.value(), 0.0f);
}

// A fraction of an order above a quarter shows as one more order.
TEST(SpaceAdOrders, AnswerAndShownBreakevenFollowTheAdsScale) {
    EXPECT_EQ(spaceAdResponseForOrders(150), 0.15f);
    Breakeven b;
    b.orders = 35.26f;
    EXPECT_EQ(spaceAdBreakevenOrdersShown(b).value(), 36.0f);
    b.orders = 35.25f;
    EXPECT_EQ(spaceAdBreakevenOrdersShown(b).value(), 35.0f);
}

} // namespace
} // namespace responda
