#include "analysis/multiple_mailing.hpp"
#include "model/codes.hpp"
#include "support/program_harness.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace responda::testing {
namespace {

using Answers = std::vector<std::string_view>;

Answers operator+(Answers a, const Answers& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Number of orders basis: 1000 pieces at 300, 40 orders, 30 paid, 2 returned, $600 paid.
const Answers firstMailing = {"1000", "300", "40", "30", "2", "600"};
// 800 pieces at 250, 50 orders, all of them paid ($600): no returns question.
const Answers secondMailing = {"800", "250", "50", "50", "600"};

std::string trimmed(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// The entry step driven directly, on a session that has been through the start-up
// and the main menu (defaults loaded, soft keys assigned).
class MultipleMailingEntry : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(h.run()) << "the start-up should wait at the main menu"; }

    Step enter(const Answers& answers) {
        queueAnswers(h.keys, answers);
        return multipleMailingEntry(h.session);
    }
    // Runs until the script is used up at a question.
    void enterUntilWaiting(const Answers& answers) { EXPECT_THROW(enter(answers), ScriptEnded); }
    // The row above the prompt the entry waits at: the question being asked.
    std::string questionAsked() const {
        const int promptRow = h.screen.row();
        EXPECT_EQ(trimmed(h.row(promptRow)), ">");
        return trimmed(h.row(promptRow - 1));
    }

    ProgramHarness h;
    OfferEntry& entry = h.session.entry;
    AnalysisResults& results = h.session.results;
    MultipleMailingFigures& mm = h.session.multipleMailing;
};

const std::vector<std::string> totalsAfterTwoMailings = {
    "",
    "",
    "",
    "  You have mailed to    1,800 people, and received      90  orders.",
    "",
    "      80  of those orders have been paid.",
    "",
    "   Total dollar amount paid so far:      $1,200",
    "",
    "   Overall response to these mailings so far:  5   percent.",
    "",
    "    88.88889  percent of the orders have been paid.",
    "",
    "   Total gross sales is:          $1,400",
    "",
    "    2.857143  percent of the orders have been returned.",
    "",
    "    11.42857  percent of the gross sales remains unpaid.",
    "",
    "",
    "  How many pieces did you mail?",
    // The note does not fit after the question and starts the next row.
    " (To run totals through analysis, just hit enter.)",
    "> ",
    "",
    "",
};

TEST_F(MultipleMailingEntry, TotalsScreenAfterTwoMailingsOnTheNumberBasis) {
    enterUntilWaiting(Answers{"2"} + firstMailing + secondMailing);
    expectScreen(h, totalsAfterTwoMailings);
}

TEST_F(MultipleMailingEntry, FirstMailingIsAskedOnTheNumberBasis) {
    enterUntilWaiting({"2", "1000", "300", "40", "30", "2"});
    const std::vector<std::string> expected = {
        "",
        "",
        "        Press F1 to return to previous question.",
        "",
        "",
        "  How many pieces did you mail?",
        "> 1000",
        "",
        "  What is your in-mail cost per thousand?",
        "> 300",
        "",
        "",
        "   How many orders did you get?",
        "> 40",
        "",
        "   How many of these orders have been paid?",
        "> 30",
        "",
        "   How many orders returned for refund?",
        "> 2",
        "",
        "   What is the total amount paid?",
        "> ",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(h.row(static_cast<int>(i) + 1), ProgramHarness::full(expected[i]))
            << "row " << i + 1;
    }
}

TEST_F(MultipleMailingEntry, BasisScreenAsksForTheBasis) {
    enterUntilWaiting({});
    const std::vector<std::string> expected = {
        "",
        "",
        "        Press F1 to return to previous question.",
        "",
        "    To use a PERCENT RESPONSE basis, enter 1.",
        "",
        "    To use a NUMBER OF ORDERS RECEIVED basis, enter 2.",
        "> ",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(h.row(static_cast<int>(i) + 1), ProgramHarness::full(expected[i]))
            << "row " << i + 1;
    }
    EXPECT_EQ(h.session.recovery, Recovery::General);
}

TEST_F(MultipleMailingEntry, TotalsOfTwoMailingsAreHandedToTheAnalysis) {
    EXPECT_EQ(enter(Answers{"2"} + firstMailing + secondMailing + Answers{"", "1"}),
              Step::Recalculate);
    EXPECT_EQ(entry.quantityMailed.value(), 1800.0f);
    // The average of $500 over 1.8 thousand pieces, worked out in extended precision.
    EXPECT_EQ(entry.costPerThousand.value(), static_cast<float>(500.0L / (1800.0L / 1000.0L)));
    EXPECT_NEAR(entry.mediaCost.value(), 500.0f, 1e-4f);
    EXPECT_EQ(entry.ordersReceived.value(), 90.0f);
    EXPECT_EQ(entry.paidOrdersEntered.value(), 80.0f);
    EXPECT_EQ(entry.amountPaid.value(), 1200.0f);
    EXPECT_EQ(entry.typedResponsePct.value(), 5.0f);
    EXPECT_EQ(entry.actualResponsePct.value(), 5.0f);
    EXPECT_EQ(entry.lastResponsePct.value(), 5.0f);
    // Paid dollars: 1200 of 1400.
    EXPECT_NEAR(entry.paidDollarPct.value(), 600.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(results.paidRatePct.value(), 600.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(entry.unpaidReturnedPct.value(), 100.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(results.evaluation.grossSales.value(), 1400.0f, 1e-3f);
    EXPECT_NEAR(entry.sellingPrice.value(), 1400.0f / 90.0f, 1e-5f);
    EXPECT_NEAR(entry.fulfillmentCost.value(), 0.24f * 1400.0f / 90.0f, 1e-5f);
    EXPECT_NEAR(entry.unpaidOrderCost.value(), 0.24f * 1400.0f / 90.0f + 2.6f, 1e-5f);
    EXPECT_NEAR(results.marginPerOrder.value(), 0.76f * 1400.0f / 90.0f, 1e-5f);
    // The last mailing had no returns, the first had 2: the 2 of the 90 orders are
    // the return rate, and the rest of the bad orders are unpaid.
    EXPECT_NEAR(entry.returnRatePct.value(), 200.0f / 90.0f, 1e-4f);
    EXPECT_NEAR(entry.unpaidRatePct.value(), 100.0f / 7.0f - 200.0f / 90.0f, 1e-4f);
    EXPECT_EQ(entry.restoreUnpaidPct.value(), entry.unpaidRatePct.value());
    EXPECT_EQ(entry.restoreReturnPct.value(), entry.returnRatePct.value());
    EXPECT_FALSE(h.session.screen.keepsGrossSales);
    EXPECT_EQ(h.session.screen.entryBasis, EntryBasis::NumberOfOrders);
    for (Figure total :
         {mm.mmTotalOrders, mm.mmTotalPaidOrders, mm.mmPrevGrossSales, mm.mmTotalAmountPaid,
          mm.mmTotalUnpaidDollars, mm.mmTotalReturnedDollars}) {
        EXPECT_EQ(total.value(), 0.0f);
    }
    // The analysis starts on a cleared screen.
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        EXPECT_EQ(trimmed(h.row(row)), "") << "row " << row;
    }
}

// The returned orders of all the mailings set the return rate; a count of 1 is no
// exception.
TEST_F(MultipleMailingEntry, ReturnedOrdersOfAllTheMailingsSplitTheBadOrders) {
    const struct {
        Answers mailings;
        float returnRatePct, badOrderPct;
    } cases[] = {
        // Bad dollars of the two mailings: 160 + 180 unpaid, 40 + 20 returned, of 1800;
        // 2 + 1 returned orders of 90.
        {firstMailing + Answers{"800", "250", "50", "40", "1", "800"}, 300.0f / 90.0f,
         400.0f / 18.0f},
        // 160 + 120 unpaid, 40 + 80 returned; 2 + 4 returned orders.
        {firstMailing + Answers{"800", "250", "50", "40", "4", "800"}, 600.0f / 90.0f,
         400.0f / 18.0f},
        // A single mailing: its own 2 returned orders of 40; 200 of 800 dollars bad.
        {firstMailing, 200.0f / 40.0f, 25.0f},
        // 20000 pieces at 480, 300 orders, 270 paid, 15 returned, $16200 paid; 15000 at
        // 500, 240 orders, 220 paid, 10 returned, $13200; 10000 at 450, 150 orders, 140
        // paid, 5 returned, $8400: 30 returned orders of 690; 60 of the 690 orders bad.
        {Answers{"20000", "480", "300", "270", "15", "16200", "15000", "500", "240", "220", "10",
                 "13200", "10000", "450", "150", "140", "5", "8400"},
         3000.0f / 690.0f, 6000.0f / 690.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnRatePct);
        ProgramHarness run;
        ASSERT_FALSE(run.run());
        queueAnswers(run.keys, Answers{"2"} + c.mailings + Answers{"", "1"});
        ASSERT_EQ(multipleMailingEntry(run.session), Step::Recalculate);
        const OfferEntry& ranEntry = run.session.entry;
        EXPECT_NEAR(ranEntry.unpaidReturnedPct.value(), c.badOrderPct, 1e-4f);
        EXPECT_NEAR(ranEntry.returnRatePct.value(), c.returnRatePct, 1e-4f);
        EXPECT_NEAR(ranEntry.unpaidRatePct.value(), c.badOrderPct - c.returnRatePct, 1e-4f);
        EXPECT_EQ(ranEntry.restoreReturnPct.value(), ranEntry.returnRatePct.value());
        EXPECT_EQ(ranEntry.restoreUnpaidPct.value(), ranEntry.unpaidRatePct.value());
    }
}

// A single mailing without returns, as before: the bad orders split 2.5 to 11 as the
// default unpaid and return percents; 200 of the 800 dollars of 800 pieces at 250, 40
// orders of which 32 paid for $600.
TEST_F(MultipleMailingEntry, NoReturnedOrdersInTheVisitSplitTheBadOrdersByTheDefaults) {
    ASSERT_EQ(enter(Answers{"2", "800", "250", "40", "30", "0", "600", "", "1"}),
              Step::Recalculate);
    EXPECT_NEAR(entry.unpaidReturnedPct.value(), 25.0f, 1e-4f);
    EXPECT_NEAR(entry.unpaidRatePct.value(), 25.0f * 2.5f / 13.5f, 1e-4f);
    EXPECT_NEAR(entry.returnRatePct.value(), 25.0f * 11.0f / 13.5f, 1e-4f);
}

// Two percent-basis mailings whose average orders differ ($20 and $50), so the paid
// share of the orders (60 of 90) differs from that of the dollars (1800 of 3000).
const Answers percentMailings = {"1000", "400", "5", "10", "10", "800",
                                 "2000", "300", "2", "0",  "50", "1000"};

TEST_F(MultipleMailingEntry, OnlyBasisOneShowsThePaidDollarsAsThePaidOrders) {
    const struct {
        std::string_view basis;
        std::string paidLine;
    } cases[] = {
        {"1", "    60  percent of the orders have been paid."},
        {"3", "    66.66666  percent of the orders have been paid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis);
        ProgramHarness run;
        ASSERT_FALSE(run.run());
        queueAnswers(run.keys, Answers{c.basis} + percentMailings);
        EXPECT_THROW(multipleMailingEntry(run.session), ScriptEnded);
        EXPECT_EQ(run.row(4),
                  ProgramHarness::full(
                      "  You have mailed to    3,000 people, and received      90  orders."));
        EXPECT_EQ(run.row(6), ProgramHarness::full("      60  of those orders have been paid."));
        EXPECT_EQ(run.row(8),
                  ProgramHarness::full("   Total dollar amount paid so far:      $1,800"));
        EXPECT_EQ(run.row(10), ProgramHarness::full(
                                   "   Overall response to these mailings so far:  3   percent."));
        EXPECT_EQ(run.row(12), ProgramHarness::full(c.paidLine));
        EXPECT_EQ(run.row(14), ProgramHarness::full("   Total gross sales is:          $3,000"));
        EXPECT_EQ(run.row(16),
                  ProgramHarness::full("    3.333333  percent of the orders have been returned."));
        EXPECT_EQ(run.row(18),
                  ProgramHarness::full("    36.66667  percent of the gross sales remains unpaid."));
    }
}

TEST_F(MultipleMailingEntry, PercentBasisOneKeepsTheDollarRatesAtTheHandOff) {
    // Left by an earlier evaluation of the run: the hand-off takes its paid orders from it.
    results.evaluation.paidRevenue = 450.0f;
    ASSERT_EQ(enter(Answers{"1"} + percentMailings + Answers{"", "1"}), Step::Recalculate);
    EXPECT_NEAR(entry.sellingPrice.value(), 3000.0f / 90.0f, 1e-4f);
    EXPECT_NEAR(entry.unpaidRatePct.value(), 1100.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(entry.returnRatePct.value(), 100.0f / 30.0f, 1e-4f);
    EXPECT_TRUE(h.session.screen.keepsGrossSales);
    EXPECT_EQ(h.session.screen.entryBasis, EntryBasis::None);
    EXPECT_EQ(entry.returnedOrderCount.value(), 0.0f);
    EXPECT_NEAR(results.evaluation.paidOrders.value(), 450.0f / (3000.0f / 90.0f), 1e-4f);
    EXPECT_EQ(entry.paidOrdersEntered.value(), results.evaluation.paidOrders.value());
    // initialOrders is 0 after the reset of the main menu.
    EXPECT_EQ(results.evaluation.grossSales.value(), 0.0f);
    EXPECT_EQ(entry.actualResponsePct.value(), 3.0f);
}

TEST_F(MultipleMailingEntry, AnyOtherPercentBasisSplitsTheBadOrdersByTheDefaults) {
    ASSERT_EQ(enter(Answers{"3"} + percentMailings + Answers{"", "1"}), Step::Recalculate);
    EXPECT_NEAR(entry.unpaidReturnedPct.value(), 40.0f, 1e-4f);
    EXPECT_NEAR(entry.unpaidRatePct.value(), 40.0f * 2.5f / 13.5f, 1e-4f);
    EXPECT_NEAR(entry.returnRatePct.value(), 40.0f * 11.0f / 13.5f, 1e-4f);
    EXPECT_FALSE(h.session.screen.keepsGrossSales);
    EXPECT_NEAR(results.evaluation.grossSales.value(), 3000.0f, 1e-3f);
}

// Each F1 goes back to the question named; the screen is not cleared in between.
TEST_F(MultipleMailingEntry, F1GoesBackOneQuestion) {
    const std::string nextPieces = " (To run totals through analysis, just hit enter.)";
    const std::string basisScreen = "    To use a NUMBER OF ORDERS RECEIVED basis, enter 2.";
    const struct {
        std::string name;
        Answers answers;
        std::string questionAsked;
    } cases[] = {
        {"first pieces", {"2", "F1"}, basisScreen},
        {"cost per thousand", {"2", "1000", "F1"}, nextPieces},
        {"percent response",
         {"1", "1000", "300", "F1"},
         "  What is your in-mail cost per thousand?"},
        {"dollars returned",
         {"1", "1000", "300", "4", "F1"},
         "   What was the percent response to your mailing?"},
        {"dollars unpaid",
         {"1", "1000", "300", "4", "5", "F1"},
         "   What is the percent of dollars returned for refund?"},
        {"amount paid, percent basis",
         {"1", "1000", "300", "4", "5", "10", "F1"},
         "   What is the percent of dollars unpaid?"},
        {"orders", {"2", "1000", "300", "F1"}, nextPieces},
        {"paid orders", {"2", "1000", "300", "40", "F1"}, "   How many orders did you get?"},
        {"returned orders",
         {"2", "1000", "300", "40", "30", "F1"},
         "   How many of these orders have been paid?"},
        {"amount paid, number basis",
         {"2", "1000", "300", "40", "30", "2", "F1"},
         "   How many of these orders have been paid?"},
        {"amount paid, all orders paid",
         {"2", "1000", "300", "40", "40", "F1"},
         "   How many of these orders have been paid?"},
        {"next pieces", Answers{"2"} + firstMailing + Answers{"F1"}, basisScreen},
        {"pieces after going back from the cost", {"2", "1000", "F1", "F1"}, basisScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHarness run;
        ASSERT_FALSE(run.run());
        queueAnswers(run.keys, c.answers);
        EXPECT_THROW(multipleMailingEntry(run.session), ScriptEnded);
        const int promptRow = run.screen.row();
        EXPECT_EQ(trimmed(run.row(promptRow)), ">");
        EXPECT_EQ(trimmed(run.row(promptRow - 1)), c.questionAsked);
    }
}

TEST_F(MultipleMailingEntry, F1AtDollarsReturnedAsksThePercentResponseAgainBelow) {
    enterUntilWaiting({"1", "1000", "300", "5", "F1"});
    const int promptRow = h.screen.row();
    const std::vector<std::string> tail = {
        "   What was the percent response to your mailing?",      "> 5", "",
        "   What is the percent of dollars returned for refund?", "> *", "",
        "   What was the percent response to your mailing?",      "> ",
    };
    expectRows(h, promptRow - static_cast<int>(tail.size() - 1), tail);
    EXPECT_EQ(mm.mmReturnPct.value(), 0.0f) << "the value of the F1 answer is stored";
}

TEST_F(MultipleMailingEntry, AnswersGivenAfterF1ReplaceTheEarlierOnes) {
    // Back from the amount to the paid orders, which are now all the orders: the
    // returns question is skipped and the 2 returned orders typed before are dropped.
    enterUntilWaiting({"2", "1000", "300", "40", "30", "2", "F1", "40", "800"});
    EXPECT_EQ(mm.returnedOrderCount.value(), 0.0f);
    EXPECT_EQ(mm.mmTotalPaidOrders.value(), 40.0f);
    EXPECT_EQ(results.evaluation.grossSales.value(), 800.0f);
    EXPECT_EQ(entry.returnRatePct.value(), 0.0f);
    EXPECT_EQ(entry.unpaidRatePct.value(), 0.0f);
    EXPECT_EQ(questionAsked(), " (To run totals through analysis, just hit enter.)");
}

TEST_F(MultipleMailingEntry, F1AtTheBasisScreenReturnsToTheMainMenu) {
    EXPECT_EQ(enter({"F1"}), Step::ReturnToMainMenu);
}

TEST_F(MultipleMailingEntry, NotSureAboutTheMainMenuKeepsTheTotals) {
    enterUntilWaiting(Answers{"2"} + firstMailing + Answers{"", "2", "N", "2"} + secondMailing);
    EXPECT_EQ(h.row(4), ProgramHarness::full(totalsAfterTwoMailings[3]));
    EXPECT_EQ(h.row(14), ProgramHarness::full(totalsAfterTwoMailings[13]));
    EXPECT_EQ(mm.mmTotalMailingCost.value(), 500.0f);
}

TEST_F(MultipleMailingEntry, ClosingQuestionAsksWhetherToLeaveForTheMainMenu) {
    EXPECT_EQ(enter(Answers{"2"} + firstMailing + Answers{"", "2", "y"}), Step::ReturnToMainMenu);
    const int answerRow = h.screen.row() - 1;
    const std::vector<std::string> tail = {
        "> ",
        "",
        "   To run P/L analysis with these figures, enter 1.",
        "   To return to Main Menu, enter 2.",
        "> 2",
        "",
        "   Are you sure you want to return to Main Menu?  ( Y or N )",
        "> y",
    };
    expectRows(h, answerRow - static_cast<int>(tail.size() - 1), tail);
}

// Without a mailing of this visit that costs something there is nothing to analyse:
// the entry starts again, even when an earlier analysis of the run left a cost per
// thousand behind.
TEST_F(MultipleMailingEntry, RunningWithoutACostlyMailingStartsTheEntryAgain) {
    const struct {
        const char* what;
        Answers answers;
    } cases[] = {
        {"no mailing", {"2", "", "1"}},
        {"a mailing at 0 per thousand", {"2", "1000", "0", "40", "30", "2", "600", "", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramHarness run;
        ASSERT_FALSE(run.run());
        run.session.entry.costPerThousand = 450.0f;
        queueAnswers(run.keys, c.answers);
        EXPECT_THROW(multipleMailingEntry(run.session), ScriptEnded);
        EXPECT_EQ(trimmed(run.row(3)), "        Press F1 to return to previous question.");
        EXPECT_EQ(trimmed(run.row(5)), "    To use a PERCENT RESPONSE basis, enter 1.");
        EXPECT_EQ(trimmed(run.row(8)), ">");
        EXPECT_EQ(run.screen.row(), 8);
    }
}

// The totals of a mailing at 0 per thousand stay when the entry starts again.
TEST_F(MultipleMailingEntry, MailingsEnteredAfterTheRestartAddToTheTotals) {
    EXPECT_EQ(enter(Answers{"2", "1000", "0", "40", "30", "2", "600", "", "1", "2"} +
                    secondMailing + Answers{"", "1"}),
              Step::Recalculate);
    EXPECT_EQ(entry.quantityMailed.value(), 1800.0f);
    EXPECT_EQ(entry.ordersReceived.value(), 90.0f);
    EXPECT_EQ(entry.costPerThousand.value(), static_cast<float>(200.0L / (1800.0L / 1000.0L)));
    EXPECT_NEAR(entry.returnRatePct.value(), 200.0f / 90.0f, 1e-4f);
}

// Through the main menu: a second visit starts its totals from zero.
TEST(MultipleMailingProgram, SecondVisitStartsFromZero) {
    ProgramHarness h;
    queueAnswers(h.keys, Answers{"4", "2"} + firstMailing + Answers{"", "2", "Y", "4", "2"} +
                             secondMailing);
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(4), ProgramHarness::full(
                            "  You have mailed to      800 people, and received      50  orders."));
    EXPECT_EQ(h.row(14), ProgramHarness::full("   Total gross sales is:            $600"));
    const OfferEntry& entry = h.session.entry;
    const MultipleMailingFigures& mm = h.session.multipleMailing;
    EXPECT_EQ(mm.mmTotalMailingCost.value(), 200.0f);
    EXPECT_EQ(entry.costPerThousand.value(), 250.0f);
    EXPECT_EQ(mm.mmTotalAmountPaid.value(), 600.0f);
    EXPECT_EQ(mm.mmTotalReturnedOrders.value(), 0.0f);
}

// The totals of the two mailings as one mailing of 1800 pieces, evaluated at their
// overall response of 5 percent; the 2 returned orders of the first mailing are the
// returns of all 90 orders.
TEST(MultipleMailingProgram, TwoMailingsRunThroughTheAnalysis) {
    ProgramHarness h;
    queueAnswers(h.keys, Answers{"4", "2"} + firstMailing + secondMailing + Answers{"", "1"});
    EXPECT_FALSE(h.run());
    const std::vector<std::string> expected = {
        " Number mailed:   1,800         In-mail cost per thousand:   $277.78",
        " Total in-mail cost:     $500             Sales per order:   $15.56",
        " Fulfillment cost per order:    $3.73      Margin per order:   $11.82",
        "",
        " With 12.06 percent unpaid and   2.22 percent returned, breakeven",
        " response is:   3.0985 percent.   Initial orders at breakeven:   56",
        " Net orders at breakeven:   48",
        "",
        " Total paid revenue:      $744          Total Costs:           $744",
        "   Profit or Loss is:   $0         Profit per piece mailed:   $0",
        "",
        "  Using the figures entered, the initial response is   5  percent.",
        "",
        "   85.71  percent of the initial orders have been paid, and  14.29",
        "   percent have been returned or remain uncollected.",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(h.row(static_cast<int>(i) + 1), ProgramHarness::full(expected[i]))
            << "row " << i + 1;
    }
    EXPECT_EQ(h.session.results.responsePct.value(), 5.0f);
}

TEST(MultipleMailingProgram, NoOrdersShowTheGeneralErrorScreen) {
    const Answers noOrders = {"4", "2", "1000", "300", "0", "0"};
    ProgramHarness h;
    queueAnswers(h.keys, noOrders);
    EXPECT_FALSE(h.run());
    EXPECT_EQ(trimmed(h.row(12)),
              "     You have either made a mistake in entering your figures, or "
              "your figures");

    // A key then brings the main menu back, with the figures reset.
    ProgramHarness after;
    queueAnswers(after.keys, noOrders);
    after.keys.press(Key::Kind::Enter);
    EXPECT_FALSE(after.run());
    EXPECT_EQ(trimmed(after.row(3)), MenuTitle);
    EXPECT_EQ(after.session.multipleMailing.mmPieces.value(), 0.0f);
    EXPECT_EQ(after.session.multipleMailing.mmMailingCost.value(), 0.0f);
}

} // namespace
} // namespace responda::testing
