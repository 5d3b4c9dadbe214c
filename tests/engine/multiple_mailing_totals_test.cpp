/*
 * Checks how several mailings of one offer are added up and then handed on as a single mailing.
 * addMailingToTotals takes one mailing with the totals so far and returns new totals and the rates
 * they give; handOffTotals turns the final totals into an offer with a price, costs and rates.
 * Both depend on the entry basis, which decides whether paid orders are entered or derived from
 * dollars. The helpers build the inputs, and the expected numbers are worked out by hand from
 * them.
 */
#include "engine/multiple_mailing_totals.hpp"
#include "model/codes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace responda {
namespace {

// One mailing as the questions leave it, on top of the totals of earlier mailings.
struct MailingCase {
    std::string name;
    Figure basis; // an answer: any number but 2 is the percent basis
    float pieces, mailingCost, orders, paidOrders, amountPaid;
    // The rates are percents but paidFraction is a fraction: 10 percent returned and 10 percent
    // unpaid go with 0.8.
    float returnPct, unpaidPct, paidFraction; // paidFraction: percent basis only
    float prevPieces, prevOrders, prevPaidOrders, prevAmountPaid, prevGrossSales, prevMailingCost;
    float prevUnpaidDollars, prevReturnedDollars;
};

// The order of the members matters, since the expected rows below fill them by position.
struct Totals {
    float grossSales, quantityMailed, totalOrders, totalPaidOrders, totalAmountPaid;
    float paidOrders, totalUnpaidDollars, totalReturnedDollars, totalMailingCost;
    float responsePct, paidOrdersPct, unpaidRatePct, returnRatePct, paidDollarPct;
    float costPerThousand;
};

// Entered figures and earlier totals share one structure. The total fields for unpaid and returned
// dollars hold the earlier sums on the way in and the new sums on the way out.
MultipleMailingFigures enteredMailing(const MailingCase& c) {
    MultipleMailingFigures mm;
    mm.mmPieces = c.pieces;
    mm.mmMailingCost = c.mailingCost;
    mm.ordersReceived = c.orders;
    mm.paidOrdersEntered = c.paidOrders;
    mm.amountPaid = c.amountPaid;
    mm.mmReturnPct = c.returnPct;
    mm.mmUnpaidPct = c.unpaidPct;
    mm.mmPaidFraction = c.paidFraction;
    mm.mmPrevPieces = c.prevPieces;
    mm.mmPrevOrders = c.prevOrders;
    mm.mmPrevPaidOrders = c.prevPaidOrders;
    mm.mmPrevAmountPaid = c.prevAmountPaid;
    mm.mmPrevGrossSales = c.prevGrossSales;
    mm.mmPrevMailingCost = c.prevMailingCost;
    mm.mmTotalUnpaidDollars = c.prevUnpaidDollars;
    mm.mmTotalReturnedDollars = c.prevReturnedDollars;
    return mm;
}

TEST(MultipleMailingTotals, AddsTheMailingToTheEarlierTotals) {
    // In the first row 600 of new sales on top of 800 make 1400, and the rates are shares of those
    // dollars: 160 / 1400 is 11.43 percent unpaid. The third row recovers gross sales from the
    // paid dollars: 1000 / 0.5 = 2000, an average order of 2000 / 40 = 50, and so 1000 / 50 = 20
    // paid orders. Half of the 2000 is unpaid, which with the earlier 100 makes 1100.
    const struct {
        MailingCase mailing;
        Totals expected;
    } cases[] = {
        // The second of two mailings on the number basis: all 50 orders paid.
        {{"number basis", code(EntryBasis::NumberOfOrders), 800, 200, 50, 50, 600, 0, 0, 0, 1000,
          40, 30, 600, 800, 300, 160, 40},
         {1400, 1800, 90, 80, 1200, 50, 160, 40, 500, 5, 88.88889f, 11.42857f, 2.857143f, 85.71429f,
          277.7778f}},
        // Percent basis, first mailing: 5 percent of 1000, a fifth of the dollars bad.
        {{"percent basis", code(EntryBasis::PercentResponse), 1000, 400, 50, 0, 800, 10, 10, 0.8f,
          0, 0, 0, 0, 0, 0, 0, 0},
         {1000, 1000, 50, 40, 800, 40, 100, 100, 400, 5, 80, 10, 10, 80, 400}},
        // Any basis but 2 is the percent basis; the average order differs from above.
        {{"basis 3 on earlier totals", 3, 2000, 600, 40, 0, 1000, 0, 50, 0.5f, 1000, 50, 40, 800,
          1000, 400, 100, 100},
         {3000, 3000, 90, 60, 1800, 20, 1100, 100, 1000, 3, 66.66666f, 36.66667f, 3.333333f, 60,
          333.3333f}},
    };
    for (const auto& [mailing, expected] : cases) {
        SCOPED_TRACE(mailing.name);
        const MailingTotals t =
            addMailingToTotals(enteredMailing(mailing), choiceNamed<EntryBasis>(mailing.basis));
        const MultipleMailingFigures& mm = t.multiple;
        const LargeMailing& m = t.mailing;
        EXPECT_FLOAT_EQ(m.grossSales.value(), expected.grossSales);
        EXPECT_FLOAT_EQ(m.quantityMailed.value(), expected.quantityMailed);
        EXPECT_FLOAT_EQ(mm.mmTotalOrders.value(), expected.totalOrders);
        EXPECT_FLOAT_EQ(mm.mmTotalPaidOrders.value(), expected.totalPaidOrders);
        EXPECT_FLOAT_EQ(mm.mmTotalAmountPaid.value(), expected.totalAmountPaid);
        // On the percent basis this is derived from dollars and replaces the entered 0; on the
        // number basis it stays as entered.
        EXPECT_FLOAT_EQ(mm.paidOrdersEntered.value(), expected.paidOrders);
        EXPECT_FLOAT_EQ(mm.mmTotalUnpaidDollars.value(), expected.totalUnpaidDollars);
        EXPECT_FLOAT_EQ(mm.mmTotalReturnedDollars.value(), expected.totalReturnedDollars);
        EXPECT_FLOAT_EQ(mm.mmTotalMailingCost.value(), expected.totalMailingCost);
        // The new total also becomes the earlier cost, ready for the next mailing to be added.
        EXPECT_FLOAT_EQ(mm.mmPrevMailingCost.value(), expected.totalMailingCost);
        EXPECT_FLOAT_EQ(m.typedResponsePct.value(), expected.responsePct);
        EXPECT_FLOAT_EQ(mm.mmPaidOrdersPct.value(), expected.paidOrdersPct);
        EXPECT_FLOAT_EQ(m.unpaidRatePct.value(), expected.unpaidRatePct);
        EXPECT_FLOAT_EQ(m.returnRatePct.value(), expected.returnRatePct);
        EXPECT_FLOAT_EQ(m.paidDollarPct.value(), expected.paidDollarPct);
        EXPECT_FLOAT_EQ(m.costPerThousand.value(), expected.costPerThousand);
    }
}

TEST(MultipleMailingTotals, AverageCostPerThousandIsWorkedOutInExtendedPrecision) {
    // The same figures as the first row above, compared exactly here. 1.8 has no exact binary
    // form, so rounding it to float before the division could change the last bit of the result.
    MailingCase second{"",   code(EntryBasis::NumberOfOrders),
                       800,  200,
                       50,   50,
                       600,  0,
                       0,    0,
                       1000, 40,
                       30,   600,
                       800,  300,
                       160,  40};
    const MailingTotals t =
        addMailingToTotals(enteredMailing(second), choiceNamed<EntryBasis>(second.basis));
    // 500 / (1800 / 1000), rounded to float once.
    EXPECT_EQ(t.mailing.costPerThousand.value(), static_cast<float>(500.0L / (1800.0L / 1000.0L)));
}

TEST(MultipleMailingTotals, MailingWithoutPaidDollarsOrOrdersFails) {
    // Each row leaves a divisor at 0: the paid fraction, the orders behind the average order, or
    // the paid orders.
    const MailingCase cases[] = {
        {"percent basis, every dollar unpaid or returned", code(EntryBasis::PercentResponse), 1000,
         400, 50, 0, 0, 40, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"percent basis, no orders", code(EntryBasis::PercentResponse), 1000, 400, 0, 0, 800, 10,
         10, 0.8f, 0, 0, 0, 0, 0, 0, 0, 0},
        {"number basis, no order paid", code(EntryBasis::NumberOfOrders), 1000, 300, 40, 0, 0, 5,
         95, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const MailingCase& mailing : cases) {
        SCOPED_TRACE(mailing.name);
        EXPECT_THROW(
            addMailingToTotals(enteredMailing(mailing), choiceNamed<EntryBasis>(mailing.basis)),
            CalculationFailure);
    }
}

// The totals of 90 orders from 1800 pieces, 80 of them paid for $1200, a fifth of the
// dollars bad; the last evaluation of the run left $300 of paid revenue.
MultipleMailingFigures totalsToHandOff(float returnedOrders) {
    MultipleMailingFigures mm;
    mm.mmPrevPieces = 1800;
    mm.mmTotalOrders = 90;
    mm.mmTotalPaidOrders = 80;
    mm.mmTotalAmountPaid = 1200;
    mm.mmTotalUnpaidDollars = 150;
    mm.mmTotalReturnedDollars = 150;
    mm.mmPrevGrossSales = 1500;
    // Left to the caller because this count decides how the bad orders are split between unpaid
    // and returned.
    mm.mmTotalReturnedOrders = returnedOrders;
    return mm;
}

// paidRevenue and initialOrders are leftovers of the last evaluation and do not agree with the
// totals, so a test can tell which source a figure came from.
constexpr HandOffInputs largeMailing{.quantityMailed = 1800,
                                     .costPerThousand = 250,
                                     .unpaidRatePct = 10,
                                     .returnRatePct = 10,
                                     .collectionCost = 2.5f,
                                     .paidRevenue = 300,
                                     .initialOrders = 20};

BusinessDefaults quarterFulfillment() {
    BusinessDefaults d{};
    d.fulfillmentShareOfPrice = 0.25f;
    d.unpaidShareOver100 = 0.006f; // 60 of every 100 bad orders unpaid
    d.returnShareOver100 = 0.004f;
    return d;
}

// The 90 orders share 1500 of gross sales, so the price is 16.67, a quarter of it goes to
// fulfillment, and the margin is the other three quarters, 12.5. The response is 90 / 1800 = 5
// percent, and 1800 pieces at 250 a thousand cost 450.
TEST(MultipleMailingHandOff, TheTotalsBecomeOneMailingAtTheirOverallResponse) {
    const HandedOffTotals h = handOffTotals(totalsToHandOff(2), largeMailing, quarterFulfillment(),
                                            EntryBasis::NumberOfOrders);
    EXPECT_EQ(h.grossSalesKind, GrossSales::Computed);
    EXPECT_EQ(h.mediaCost.value(), 450.0f);
    EXPECT_EQ(h.ordersReceived.value(), 90.0f);
    EXPECT_EQ(h.paidOrdersEntered.value(), 80.0f);
    EXPECT_EQ(h.amountPaid.value(), 1200.0f);
    EXPECT_EQ(h.paidDollarPct.value(), 80.0f);
    // This rate follows the dollars, 1200 / 1500. Counted in orders, 80 of 90 would be 88.9
    // percent.
    EXPECT_EQ(h.paidRatePct.value(), 80.0f);
    EXPECT_EQ(h.unpaidReturnedPct.value(), 20.0f);
    EXPECT_EQ(h.grossSales.value(), 1500.0f);
    EXPECT_FLOAT_EQ(h.sellingPrice.value(), 1500.0f / 90.0f);
    EXPECT_FLOAT_EQ(h.actualResponsePct.value(), 5.0f);
    EXPECT_FLOAT_EQ(h.fulfillmentCost.value(), 1500.0f / 360.0f);
    EXPECT_FLOAT_EQ(h.unpaidOrderCost.value(), 1500.0f / 360.0f + 2.5f);
    EXPECT_FLOAT_EQ(h.marginPerOrder.value(), 1500.0f / 120.0f);
    // The 2 returned orders of all the mailings set the return rate.
    EXPECT_FLOAT_EQ(h.returnRatePct.value(), 200.0f / 90.0f);
    // The unpaid rate is what remains of the 20 percent bad dollars after the 2.22 percent
    // returned, so the two rates still add up to 20.
    EXPECT_FLOAT_EQ(h.unpaidRatePct.value(), 20.0f - 200.0f / 90.0f);
    // The restore rates follow the new split, so restoring brings back these rates and not the 10
    // and 10 handed in.
    EXPECT_EQ(h.restoreReturnPct.value(), h.returnRatePct.value());
    EXPECT_EQ(h.restoreUnpaidPct.value(), h.unpaidRatePct.value());
    // The running totals start afresh; the earlier pieces and returned orders stay.
    for (const Figure total : {h.multiple.mmTotalOrders, h.multiple.mmTotalPaidOrders,
                               h.multiple.mmTotalAmountPaid, h.multiple.mmTotalUnpaidDollars,
                               h.multiple.mmTotalReturnedDollars, h.multiple.mmPrevGrossSales}) {
        EXPECT_EQ(total.value(), 0.0f);
    }
    EXPECT_EQ(h.multiple.mmPrevPieces.value(), 1800.0f);
    EXPECT_EQ(h.multiple.mmTotalReturnedOrders.value(), 2.0f);
}

// Without returned orders the bad orders split as the defaults' unpaid and return
// rates do; a basis other than 1 is no percent basis here, unlike in the additions.
TEST(MultipleMailingHandOff, NoReturnedOrdersSplitTheBadOrdersByTheDefaults) {
    for (const EntryBasis basis : {EntryBasis::NumberOfOrders, EntryBasis::None}) {
        SCOPED_TRACE(static_cast<int>(basis));
        const HandedOffTotals h =
            handOffTotals(totalsToHandOff(0), largeMailing, quarterFulfillment(), basis);
        EXPECT_EQ(h.grossSalesKind, GrossSales::Computed);
        // The 20 percent bad orders split 60 to 40: 20 * 0.6 = 12 unpaid and 20 * 0.4 = 8
        // returned.
        EXPECT_FLOAT_EQ(h.unpaidRatePct.value(), 12.0f);
        EXPECT_FLOAT_EQ(h.returnRatePct.value(), 8.0f);
        EXPECT_EQ(h.restoreUnpaidPct.value(), h.unpaidRatePct.value());
        EXPECT_EQ(h.restoreReturnPct.value(), h.returnRatePct.value());
    }
}

// The percent basis keeps the dollar rates and takes its paid orders and gross sales
// from what the last evaluation of the run left.
TEST(MultipleMailingHandOff, ThePercentBasisKeepsGrossSalesOfTheLastEvaluation) {
    const HandedOffTotals h = handOffTotals(totalsToHandOff(2), largeMailing, quarterFulfillment(),
                                            EntryBasis::PercentResponse);
    EXPECT_EQ(h.grossSalesKind, GrossSales::Kept);
    EXPECT_EQ(h.unpaidRatePct.value(), 10.0f);
    EXPECT_EQ(h.returnRatePct.value(), 10.0f);
    // The 2 returned orders in the totals are not used on this basis.
    EXPECT_EQ(h.returnedOrderCount.value(), 0.0f);
    // 300 of paid revenue at 16.67 an order gives 18 paid orders, not the 80 in the totals. Gross
    // sales are likewise the 20 evaluated orders at that price, about 333.33.
    EXPECT_FLOAT_EQ(h.paidOrdersEntered.value(), 300.0f / (1500.0f / 90.0f));
    EXPECT_FLOAT_EQ(h.grossSales.value(), 20.0f * 1500.0f / 90.0f);
}

TEST(MultipleMailingHandOff, TotalsWithoutOrdersFail) {
    MultipleMailingFigures noOrders = totalsToHandOff(0);
    // The price is gross sales divided by the orders, so without orders there is none to work out.
    noOrders.mmTotalOrders = 0;
    EXPECT_THROW(
        handOffTotals(noOrders, largeMailing, quarterFulfillment(), EntryBasis::NumberOfOrders),
        CalculationFailure);
}

} // namespace
} // namespace responda
