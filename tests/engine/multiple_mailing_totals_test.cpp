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
    float returnPct, unpaidPct, paidFraction; // paidFraction: percent basis only
    float prevPieces, prevOrders, prevPaidOrders, prevAmountPaid, prevGrossSales, prevMailingCost;
    float prevUnpaidDollars, prevReturnedDollars;
};

struct Totals {
    float grossSales, quantityMailed, totalOrders, totalPaidOrders, totalAmountPaid;
    float paidOrders, totalUnpaidDollars, totalReturnedDollars, totalMailingCost;
    float responsePct, paidOrdersPct, unpaidRatePct, returnRatePct, paidDollarPct;
    float costPerThousand;
};

MultipleMailingFigures enteredMailing(const MailingCase& c) {
    MultipleMailingFigures mm;
    mm.pieces = c.pieces;
    mm.mailingCost = c.mailingCost;
    mm.orders = c.orders;
    mm.paidOrders = c.paidOrders;
    mm.amountPaid = c.amountPaid;
    mm.returnPct = c.returnPct;
    mm.unpaidPct = c.unpaidPct;
    mm.paidFraction = c.paidFraction;
    mm.earlierPieces = c.prevPieces;
    mm.earlierOrders = c.prevOrders;
    mm.earlierPaidOrders = c.prevPaidOrders;
    mm.earlierAmountPaid = c.prevAmountPaid;
    mm.earlierGrossSales = c.prevGrossSales;
    mm.earlierMailingCost = c.prevMailingCost;
    mm.totalUnpaidDollars = c.prevUnpaidDollars;
    mm.totalReturnedDollars = c.prevReturnedDollars;
    return mm;
}

TEST(MultipleMailingTotals, AddsTheMailingToTheEarlierTotals) {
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
        EXPECT_FLOAT_EQ(mm.totalOrders.value(), expected.totalOrders);
        EXPECT_FLOAT_EQ(mm.totalPaidOrders.value(), expected.totalPaidOrders);
        EXPECT_FLOAT_EQ(mm.totalAmountPaid.value(), expected.totalAmountPaid);
        EXPECT_FLOAT_EQ(mm.paidOrders.value(), expected.paidOrders);
        EXPECT_FLOAT_EQ(mm.totalUnpaidDollars.value(), expected.totalUnpaidDollars);
        EXPECT_FLOAT_EQ(mm.totalReturnedDollars.value(), expected.totalReturnedDollars);
        EXPECT_FLOAT_EQ(mm.totalMailingCost.value(), expected.totalMailingCost);
        EXPECT_FLOAT_EQ(mm.earlierMailingCost.value(), expected.totalMailingCost);
        EXPECT_FLOAT_EQ(m.typedResponsePct.value(), expected.responsePct);
        EXPECT_FLOAT_EQ(mm.paidOrdersPct.value(), expected.paidOrdersPct);
        EXPECT_FLOAT_EQ(m.unpaidRatePct.value(), expected.unpaidRatePct);
        EXPECT_FLOAT_EQ(m.returnRatePct.value(), expected.returnRatePct);
        EXPECT_FLOAT_EQ(m.paidDollarPct.value(), expected.paidDollarPct);
        EXPECT_FLOAT_EQ(m.costPerThousand.value(), expected.costPerThousand);
    }
}

TEST(MultipleMailingTotals, AverageCostPerThousandIsWorkedOutInExtendedPrecision) {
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

} // namespace
} // namespace responda
