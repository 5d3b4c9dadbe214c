/*
 * Drives the program through the catalog cash questions with queued keys and checks the figures
 * and screen rows it ends with. Each test makes a new ProgramHarness, queues answers that start
 * with menu choice 2, runs until the script is used up, and then reads the session or the rows.
 * The expected dialogue is built by entryRows from indexes into questions, so that table must keep
 * the order in which the program asks.
 */
#include "analysis/entry_script.hpp"
#include "model/codes.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda::testing {
namespace {

const std::string F1Line =
    std::string(15, ' ') + "You can press F1 to return to the previous question.";
// The position in this list is the question's number in entryRows and in the F1 tests, so
// reordering it changes the screens expected there.
const std::vector<std::string> questions = {
    "  How many pieces did you mail? ",
    "  Cost per thousand to mail is? ",
    "  How many initial orders did you get? ",
    " What is the total dollar amount ordered?",
    " What is the total dollar amount paid?",
    " What is the total dollar amount returned or cancelled?",
};
const std::string GeneralErrorRow12 =
    "     You have either made a mistake in entering your figures, or your figures";

struct FigureCase {
    const char* name;
    Figure figure;
    float expected;
};

TEST(CatalogCashEntry, WorksOutTheRatesOrdersAndPriceFromTheDollars) {
    ProgramHarness h;
    // 1000 pieces at 450, 40 orders, $1000 ordered, $850 paid, $50 returned; the script
    // runs out at the response prompt.
    queueAnswers(h.keys, {"2", "1000", "450", "40", "1000", "850", "50"});
    EXPECT_FALSE(h.run());
    const OfferEntry& entry = h.session.entry;
    const AnalysisResults& results = h.session.results;
    // Worked from the answers: 50 of 1000 dollars returned is 5 percent, 850 paid is 85, and the
    // remaining 100 is 10 percent unpaid. Of the 40 orders 34 are then paid and 2 returned; 40
    // orders from 1000 pieces are a 4 percent response, and 1000 dollars over 40 orders give a
    // price of 25.
    const std::vector<FigureCase> figures = {
        {"returnRatePct", entry.returnRatePct, 5},
        {"unpaidRatePct", entry.unpaidRatePct, 10},
        {"restoreUnpaidPct", entry.restoreUnpaidPct, 10},
        {"restoreReturnPct", entry.restoreReturnPct, 5},
        {"paidDollarPct", entry.paidDollarPct, 85},
        {"paidOrdersEntered", entry.paidOrdersEntered, 34},
        {"returnedOrderCount", entry.returnedOrderCount, 2},
        {"actualResponsePct", entry.actualResponsePct, 4},
        {"lastResponsePct", entry.lastResponsePct, 4},
        {"paidRatePct", results.paidRatePct, 85},
        {"unpaidReturnedPct", entry.unpaidReturnedPct, 15},
        {"sellingPrice", entry.sellingPrice, 25},
        {"fulfillmentCost", entry.fulfillmentCost, 6},
        {"unpaidOrderCost", entry.unpaidOrderCost, 8.6f},
        {"marginPerOrder", results.marginPerOrder, 19},
        {"mediaCost", entry.mediaCost, 450},
        // Evaluated at the actual response, with the default card figures.
        {"responsePct", results.responsePct, 4},
        {"initialOrders", results.evaluation.initialOrders, 40},
        {"cardSalesShare", entry.cardSalesShare, 0.55f},
        {"cardPremiumShare", entry.cardPremiumShare, 0.04f},
    };
    for (const FigureCase& f : figures) {
        EXPECT_FLOAT_EQ(f.figure.value(), f.expected) << f.name;
    }
    EXPECT_EQ(h.session.screen.entryBasis, EntryBasis::NumberOfOrders);
    // The response prompt with an empty input line shows that all six questions were answered and
    // the program waits for the next entry.
    EXPECT_TRUE(showsRowPair(h, ResponsePromptLine2, "> "));
}

// The rows from the F1 line down, for answers given one after the other.
std::vector<std::string> entryRows(const std::vector<std::pair<std::size_t, std::string>>& asked) {
    // Two blank rows and the F1 line come first; each pair then adds a blank row, the question and
    // the echoed answer. An empty answer stands for a question still waiting.
    std::vector<std::string> rows = {"", "", F1Line};
    for (const auto& [question, answer] : asked) {
        rows.push_back("");
        rows.push_back(questions[question]);
        rows.push_back("> " + answer);
    }
    return rows;
}

TEST(CatalogCashEntry, F1PrintsThePreviousQuestionAgainBelow) {
    ProgramHarness h;
    queueAnswers(h.keys, {"2", "1000", "450", "40", "F1", "35"});
    EXPECT_FALSE(h.run());
    // F1 is echoed as a star at index 3, index 2 is asked again below it, and index 3 is left open
    // when the script ends.
    expectRows(h, entryRows({{0, "1000"}, {1, "450"}, {2, "40"}, {3, "*"}, {2, "35"}, {3, ""}}));
    // The answer given again replaces the earlier one; F1's answer counts as 0.
    EXPECT_EQ(h.session.entry.ordersReceived.value(), 35.0f);
    EXPECT_EQ(h.session.entry.dollarsOrdered.value(), 0.0f);
}

TEST(CatalogCashEntry, F1GoesBackOneQuestionFromEachQuestion) {
    const std::vector<std::string> answers = {"1000", "450", "40", "1000", "850"};
    // Starts at 1 because F1 at the first question leads to the main menu, which has its own test.
    // Five answers are enough, since the last question is only ever answered with F1.
    for (std::size_t at = 1; at < questions.size(); ++at) {
        ProgramHarness h;
        h.keys.line("2");
        std::vector<std::pair<std::size_t, std::string>> asked;
        for (std::size_t q = 0; q < at; ++q) {
            h.keys.line(answers[q]);
            asked.emplace_back(q, answers[q]);
        }
        h.keys.press(Key::Kind::F1);
        asked.emplace_back(at, "*");
        asked.emplace_back(at - 1, "");
        EXPECT_FALSE(h.run());
        SCOPED_TRACE("F1 at question " + std::to_string(at));
        expectRows(h, entryRows(asked));
    }
}

TEST(CatalogCashEntry, F1AtTheFirstQuestionReturnsToTheMainMenu) {
    ProgramHarness h;
    queueAnswers(h.keys, {"2", "F1"});
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    EXPECT_EQ(h.session.screen.entryBasis, EntryBasis::None);
}

TEST(CatalogCashEntry, ReturnsBeyondTheOrdersCountNoReturnedOrders) {
    ProgramHarness h;
    queueAnswers(h.keys, {"2", "1000", "450", "40", "1000", "850", "2000"});
    EXPECT_FALSE(h.run());
    const OfferEntry& entry = h.session.entry;
    // 2000 returned of 1000 ordered is 200 percent, and 100 - 85 - 200 leaves -185 unpaid; neither
    // rate is clamped. The returned count is held at 0, where 200 percent of 40 orders would be
    // 80.
    EXPECT_EQ(entry.returnRatePct.value(), 200.0f);
    EXPECT_EQ(entry.unpaidRatePct.value(), -185.0f);
    EXPECT_EQ(entry.returnedOrderCount.value(), 0.0f);
    EXPECT_FLOAT_EQ(entry.paidOrdersEntered.value(), 34.0f);
}

TEST(CatalogCashEntry, ZeroDivisionsShowTheGeneralErrorScreen) {
    struct Case {
        const char* what;
        std::initializer_list<std::string_view> answers;
    };
    // Each row sets one answer to 0 and keeps the rest of the worked entry, so a failure points to
    // a single divisor.
    const Case cases[] = {
        {"no pieces", {"2", "0", "450", "40", "1000", "850", "50"}},
        {"no orders", {"2", "1000", "450", "0", "1000", "850", "50"}},
        {"no dollars ordered", {"2", "1000", "450", "40", "0", "850", "50"}},
        {"no dollars paid", {"2", "1000", "450", "40", "1000", "0", "50"}},
    };
    for (const Case& c : cases) {
        ProgramHarness h;
        queueAnswers(h.keys, c.answers);
        EXPECT_FALSE(h.run());
        EXPECT_EQ(h.row(12), ProgramHarness::full(GeneralErrorRow12)) << c.what;
    }
}

TEST(CatalogCashEntry, AfterTheGeneralErrorTheMainMenuComesBackWithTheFiguresReset) {
    ProgramHarness h;
    queueAnswers(h.keys, {"2", "1000", "450", "0", "1000", "850", "50"});
    // Enter leaves the error screen; without it the run would end there, before the menu and the
    // reset could be checked.
    h.keys.press(Key::Kind::Enter);
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    const OfferEntry& entry = h.session.entry;
    EXPECT_EQ(entry.quantityMailed.value(), 0.0f);
    EXPECT_EQ(entry.amountPaid.value(), 0.0f);
    EXPECT_EQ(entry.returnRatePct.value(), 0.0f);
    EXPECT_EQ(h.session.screen.entryBasis, EntryBasis::None);
    EXPECT_EQ(h.session.screen.menuChoice, MainMenuChoice::None);
}

} // namespace
} // namespace responda::testing
