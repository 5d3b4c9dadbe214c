/*
 * Solves variants of the worked example to see each of four breakeven outcomes reported, then
 * checks how offers are built. One set of sample defaults goes through the Quick Check, space ad
 * and catalog cash builders, and the fields of the resulting offer are compared with hand-worked
 * figures. The remaining tests take a built offer or a finished evaluation further: a fulfillment
 * cost changed afterwards, the limit on the two rates, and the figures shown per thousand pieces,
 * as a signed ROI or in orders of an ad.
 */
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
    // The price is 50 too, so the margin is exactly zero: equality already counts as not above the
    // fulfillment cost.
    Offer atFulfillment = workedExampleAsOffer();
    atFulfillment.fulfillmentCost = 50;
    Offer farAway = workedExampleAsOffer();
    // One order nets 33.13, so a million takes about 30184 orders from 1000 pieces, some 3018
    // percent and past the 1800 percent cap.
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
            // 450 over 33.13 gives 13.5829 orders, which is 1.3583 percent of 1000 pieces; 91
            // percent of them paid at 50 dollars bring 618.02.
            EXPECT_NEAR(b.orders.value(), 13.5829, 5e-5);
            EXPECT_NEAR(b.responsePct.value(), 1.3583, 5e-5);
            EXPECT_NEAR(b.paidRevenue.value(), 618.02, 5e-3);
        }
        if (c.outcome == BreakevenCase::BeyondReach) {
            EXPECT_EQ(b.responsePct.value(), 1800.0f);
        }
    }
}

// A quarter of the price for fulfillment, the card figures on, 5 dollars to collect an
// unpaid order and 3 to take a return.
BusinessDefaults sampleDefaults() {
    // Units are mixed: fields ending in Share are fractions, so 0.55 means 55 percent, while those
    // ending in Pct hold the percentage itself.
    BusinessDefaults d;
    d.fulfillmentShareOfPrice = 0.25f;
    d.cardSalesShare = 0.55f;
    d.cardPremiumShare = 0.04f;
    d.unpaidPct = 5;
    d.returnPct = 4;
    d.collectCostPerUnpaid = 5;
    d.returnCostPerOrder = 3;
    return d;
}

TEST(QuickCheckOffer, TakesTheDefaultCardFiguresOnlyWhereABreakevenIsSolved) {
    const BusinessDefaults d = sampleDefaults();
    // The media cost shows the quantity taken: 100000 pieces at 450 per thousand are 45000. An
    // unpaid order costs 12.50 of fulfillment plus 5 to collect.
    const Offer priced = quickCheckOffer(d, 450, 50);
    EXPECT_EQ(priced.mediaCost.value(), 45000.0f);
    EXPECT_EQ(priced.unpaidOrderCost.value(), 17.5f);
    EXPECT_EQ(priced.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(priced.cardPremiumShare.value(), 0.04f);
    // A quarter of a zero price is zero, so the price is not above fulfillment, no breakeven is
    // solved and the card figures stay 0.
    const Offer free = quickCheckOffer(d, 450, 0);
    EXPECT_EQ(free.cardSalesShare.value(), 0.0f);
    EXPECT_EQ(free.cardPremiumShare.value(), 0.0f);
}

TEST(SpaceAdOffer, IsAMailingOf100000AtTheCostOfSpaceWithTheAdsOwnRates) {
    const BusinessDefaults d = sampleDefaults();
    // The 1250 is the whole media cost, not a rate per thousand. The 10 and 5 differ from the
    // defaults' 5 and 4, so a builder that took the default rates would be caught.
    const Offer ad = spaceAdOffer(d, 1250, 50, 10, 5);
    EXPECT_EQ(ad.kind, OfferKind::SpaceAd);
    EXPECT_EQ(ad.quantityMailed.value(), 100000.0f);
    EXPECT_EQ(ad.mediaCost.value(), 1250.0f);
    EXPECT_EQ(ad.fulfillmentCost.value(), 12.5f);
    EXPECT_EQ(ad.unpaidOrderCost.value(), 17.5f);
    EXPECT_EQ(ad.returnOrderCost.value(), 3.0f);
    EXPECT_EQ(ad.unpaidRatePct.value(), 10.0f);
    EXPECT_EQ(ad.returnRatePct.value(), 5.0f);
    EXPECT_EQ(ad.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(spaceAdOffer(d, 1250, 0, 0, 0).cardSalesShare.value(), 0.0f);
}

TEST(CatalogCashOffer, IsJudgedAtItsActualResponseKeepingGrossSales) {
    BusinessDefaults d = sampleDefaults();
    d.fulfillmentShareOfPrice = 0.24f;
    d.collectCostPerUnpaid = 2.6f;
    // 1000 pieces at 450, 40 orders, $1000 ordered, $850 paid, $50 returned.
    const JudgedOffer judged = catalogCashOffer(d, {1000, 450, 40, 1000, 850, 50});
    // The price is 1000 dollars over 40 orders, 25, and fulfillment 24 percent of it, 6. Of the
    // 1000 ordered, 850 was paid and 50 returned, which leaves 100 or 10 percent unpaid. The
    // response is 40 orders from 1000 pieces, 4 percent.
    const Offer& o = judged.offer;
    EXPECT_EQ(o.kind, OfferKind::CatalogCash);
    EXPECT_EQ(o.quantityMailed.value(), 1000.0f);
    EXPECT_FLOAT_EQ(o.mediaCost.value(), 450);
    EXPECT_FLOAT_EQ(o.sellingPrice.value(), 25);
    EXPECT_FLOAT_EQ(o.fulfillmentCost.value(), 6);
    EXPECT_FLOAT_EQ(o.unpaidOrderCost.value(), 8.6f);
    EXPECT_FLOAT_EQ(o.unpaidRatePct.value(), 10);
    EXPECT_FLOAT_EQ(o.returnRatePct.value(), 5);
    EXPECT_EQ(o.cardPremiumShare.value(), 0.04f);
    EXPECT_FLOAT_EQ(judged.responsePct, 4);
    EXPECT_EQ(judged.keptGrossSales, 0.0f);
}

// As option 1 sets it: the unpaid order's cost follows, and a price now above the
// fulfillment cost takes the card figures the entry left out.
TEST(WithHeldFulfillmentCost, CarriesTheUnpaidCostAndTheCardFigures) {
    BusinessDefaults d = sampleDefaults();
    // One and a half times the price makes fulfillment 75 against a price of 50, so the entry
    // starts without card figures.
    d.fulfillmentShareOfPrice = 1.5f;
    const Offer entered = quickCheckOffer(d, 450, 50);
    ASSERT_EQ(entered.cardSalesShare.value(), 0.0f);
    // At 20 the unpaid order costs 20 plus 5 to collect, and the price of 50 is now above
    // fulfillment.
    const Offer held = withHeldFulfillmentCost(entered, d, 20);
    EXPECT_EQ(held.fulfillmentCost.value(), 20.0f);
    EXPECT_EQ(held.unpaidOrderCost.value(), 25.0f);
    EXPECT_EQ(held.cardSalesShare.value(), 0.55f);
    EXPECT_EQ(held.cardPremiumShare.value(), 0.04f);
    EXPECT_EQ(held.mediaCost.value(), entered.mediaCost.value());
}

TEST(LeavesOrdersPaid, OnlyWhileTheRatesAddUpToLessThan100) {
    // The limit is strict: 99.99 percent still leaves some orders paid, while 100 leaves none to
    // earn the media cost back.
    EXPECT_TRUE(leavesOrdersPaid(60, 39.99f));
    EXPECT_FALSE(leavesOrdersPaid(60, 40));
    EXPECT_FALSE(leavesOrdersPaid(0, 100));
}

TEST(EvaluationFigures, PerThousandPiecesAndARoiSignedAsTheProfit) {
    Evaluation gain;
    gain.netProfit = 212.6f;
    gain.profitPerPiece = 0.2126f;
    // The ROI is held without a sign, so the net profit decides it; a profit of exactly 0 leaves
    // it positive.
    gain.roiPct = 30.5f;
    EXPECT_FLOAT_EQ(profitPerThousandPieces(gain).value(), 212.6f);
    EXPECT_EQ(signedRoiPct(gain).value(), 30.5f);
    Evaluation loss = gain;
    loss.netProfit = -212.6f;
    EXPECT_EQ(signedRoiPct(loss).value(), -30.5f);
    loss.netProfit = 0;
    EXPECT_EQ(signedRoiPct(loss).value(), 30.5f);
}

// A fraction of an order above a quarter shows as one more order.
TEST(SpaceAdOrders, AnswerAndShownBreakevenFollowTheAdsScale) {
    // An ad counts as 100000 pieces, so 150 orders are 0.15 percent.
    EXPECT_EQ(spaceAdResponseForOrders(150), 0.15f);
    Breakeven b;
    b.orders = 35.26f;
    EXPECT_EQ(spaceAdBreakevenOrdersShown(b).value(), 36.0f);
    // 35.25 has an exact float value, so it lies right on the quarter and is not raised.
    b.orders = 35.25f;
    EXPECT_EQ(spaceAdBreakevenOrdersShown(b).value(), 35.0f);
}

} // namespace
} // namespace responda
