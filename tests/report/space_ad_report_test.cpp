/*
 * Pins the complete text of the space ad report, for the printer and for the file, against golden
 * lines. The answers of a golden case lead from the main menu to the results of the ad;
 * askForReport adds the heading and a destination, and what arrives there must equal the golden
 * text. Blocks of lines shared by several cases are joined with + to build both versions. The
 * tests after the table cover special cases; some of them change the session by hand between two
 * runs, to reach figures that typed answers do not easily give.
 */
#include "report/report_script.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda::testing {
namespace {

// "Spring ad" is 9 characters: column 34.5, rounded to 34.
const Lines heading = {"", "", std::string(33, ' ') + "Spring ad", ""};

// 1250 for the space, a price of 50 and the built-in defaults.
const Lines pricedOffer = {
    "", "  Cost of Space:    $1,250            Sales per order:      $50.00",
    "", "  Fulfillment cost:      $12.00       Margin per order:      $38.00",
    "",
};
// The ad without a price, whose price question gets an empty answer. Fulfillment is then 0 too,
// not the 12 dollars of pricedOffer, and no breakeven sentence follows in the golden texts. The
// cost per inquiry is the space divided by the pull: 2,500 / 2,500 = 1.00 at the first results and
// 2,500 / 500 = 5.00 at 500 inquiries.
const Lines inquiryOffer = {
    "", "  Cost of Space:    $2,500            Sales per order:       $0.00",
    "", "  Fulfillment cost:       $0.00       Margin per order:       $0.00",
    "",
};
// Without unpaids or returns the sentence takes two lines on both destinations.
const Lines printerBreakeven = {
    "",
    "  With no unpaid orders or requests for refunds, you need   34 ",
    "  orders to break even.",
};
// The wording differs from the printer's, "and no requests" against "or requests", so the two
// blocks cannot be merged. The 34 orders are 1,250 / 36.90 = 33.9, rounded: besides the 12 dollars
// of fulfillment, another 1.10 of each 50 dollar sale goes into the total costs.
const Lines fileBreakeven = {
    "",
    "  With no unpaid orders and no requests for refunds, you need   34 ",
    "  orders to break even.",
};
// Both destinations share these lines. 100 orders at 50 dollars bring 5,000; the costs are 1,250
// for the space, 1,200 for fulfillment and a further 110, which is 2.2 percent of the sales. That
// makes 2,560 and leaves a profit of 2,440, or 24.40 an order, with a media cost of 1,250 / 100 =
// 12.50.
const Lines hundredOrders = {
    "",
    "",
    " Total paid revenue:   $5,000.00          Total Costs:   $2,560.00",
    "",
    "  Total profit:    $2,440.00",
    "",
    "   Media cost per paid order:     $12.50",
    "",
    "  Profit per order is:     $24.40",
};
// Joined in the order of the report. The empty lines at the edges of the blocks belong to the
// expected text, so trimming one block shifts every case that uses it. This constant and the next
// are copied into the table during static initialisation and have to stay above it.
const Lines printerHundredOrders = heading + pricedOffer + printerBreakeven +
                                   Lines{"", " This ad pulls   100   orders."} + hundredOrders;
// The file indents the pull line by two blanks where the printer has one. Two cases expect this
// same text, one of them after a further analysis with the answers 4 and 3000, so that analysis
// must leave no trace in the report.
const Lines fileHundredOrders = heading + pricedOffer + fileBreakeven +
                                Lines{"", "  This ad pulls   100   orders."} + hundredOrders;

// The answers run from the main menu to the orders question.
const ReportGolden goldenCases[] = {
    {"PricedAtAHundredOrders", {"3", "1250", "50", "100"}, printerHundredOrders, fileHundredOrders},
    {"AfterReorderAnalysis",
     {"3", "1250", "50", "100", "", "4", "3000", ""},
     printerHundredOrders,
     fileHundredOrders},
    {"InquiryAdAtFirstResults",
     {"3", "2500", ""},
     heading + inquiryOffer +
         Lines{
             "",
             " This ad pulls  2,500  inquiries.",
             "",
             "",
             " Total paid revenue:       $0.00          Total Costs:   $2,500.00",
             "",
             " Total Loss: (  $2,500.00 )",
             "",
             "    Cost per inquiry name is:     $1.00",
         },
     heading + inquiryOffer +
         Lines{
             "",
             "  This ad pulls  2,500  inquiries.",
             "",
             "",
             " Total paid revenue:       $0.00          Total Costs:   $2,500.00",
             "",
             " Total Loss: (  $2,500.00 )",
             "",
             "   Cost per inquiry name is:     $1.00",
         }},
    {"InquiryAdAt500Inquiries",
     {"3", "2500", "", "500"},
     heading + inquiryOffer +
         Lines{
             "",
             " This ad pulls    500  inquiries.",
             "",
             "",
             " Total paid revenue:       $0.00          Total Costs:   $2,500.00",
             "",
             " Total Loss: (  $2,500.00 )",
             "",
             "    Cost per inquiry name is:     $5.00",
         },
     heading + inquiryOffer +
         Lines{
             "",
             "  This ad pulls    500  inquiries.",
             "",
             "",
             " Total paid revenue:       $0.00          Total Costs:   $2,500.00",
             "",
             " Total Loss: (  $2,500.00 )",
             "",
             "   Cost per inquiry name is:     $5.00",
         }},
    {"UnpaidsAndReturns",
     {"3", "1250", "50", "", "7", "10", "5", "200"},
     heading + pricedOffer +
         Lines{
             "  With 10  percent unpaid and 5  percent returns, you need   42",
             "  initial orders to net the   36  paid orders you need to break even.",
             "",
             " This ad pulls   200   orders.   After deducting unpaids and returns, ",
             " the net number of paid orders is:        170 ",
             "     10 orders are returned for refund and    20  are unpaid.",
             "",
             " Total paid revenue:   $8,500.00          Total Costs:   $3,819.00",
             "",
             "  Total profit:    $4,681.00",
             "",
             "  Media cost per order:  $6.25      Media cost per paid order:      $7.35",
             "",
             "  Profit per order is:     $27.54",
         },
     heading + pricedOffer +
         Lines{
             "  With 10  percent unpaid and 5  percent returns, you need  42",
             "  initial orders to net the   36  paid orders you need to break even.",
             "",
             "  This ad pulls   200   orders.   After deducting unpaids and returns, ",
             "  the net number of paid orders is:        170 ",
             "     10 orders are returned for refund and    20  are unpaid.",
             "",
             " Total paid revenue:   $8,500.00          Total Costs:   $3,819.00",
             "",
             "  Total profit:    $4,681.00",
             "",
             " Media cost per order:  $6.25       Media cost per paid order:      $7.35",
             "",
             "  Profit per order is:     $27.54",
         }},
    {"UnpaidsOnly",
     {"3", "1250", "50", "", "5", "5", "200"},
     heading + pricedOffer +
         Lines{
             "  With 5  percent unpaid and no requests for returns, you need   37",
             "  initial orders to net the   35  paid orders you need to break even.",
             "",
             " This ad pulls   200   orders.   After deducting unpaids and returns, ",
             " the net number of paid orders is:        190 ",
             "      0 orders are returned for refund and    10  are unpaid.",
             "",
             " Total paid revenue:   $9,500.00          Total Costs:   $3,885.00",
             "",
             "  Total profit:    $5,615.00",
             "",
             "  Media cost per order:  $6.25      Media cost per paid order:      $6.58",
             "",
             "  Profit per order is:     $29.55",
         },
     heading + pricedOffer +
         Lines{
             "  With 5  percent unpaid and no returns, you need  37",
             "  initial orders to net the   35  paid orders you need to break even.",
             "",
             "  This ad pulls   200   orders.   After deducting unpaids and returns, ",
             "  the net number of paid orders is:        190 ",
             "      0 orders are returned for refund and    10  are unpaid.",
             "",
             " Total paid revenue:   $9,500.00          Total Costs:   $3,885.00",
             "",
             "  Total profit:    $5,615.00",
             "",
             " Media cost per order:  $6.25       Media cost per paid order:      $6.58",
             "",
             "  Profit per order is:     $29.55",
         }},
    {"Loss",
     {"3", "1250", "50", "10"},
     heading + pricedOffer + printerBreakeven +
         Lines{
             "",
             " This ad pulls    10   orders.",
             "",
             "",
             " Total paid revenue:     $500.00          Total Costs:   $1,381.00",
             "",
             " Total Loss: (    $881.00 )",
             "",
             "   Media cost per paid order:    $125.00",
             "",
             "   Loss per paid order: (     $88.10 )",
         },
     heading + pricedOffer + fileBreakeven +
         Lines{
             "",
             "  This ad pulls    10   orders.",
             "",
             "",
             " Total paid revenue:     $500.00          Total Costs:   $1,381.00",
             "",
             " Total Loss: (    $881.00 )",
             "",
             "   Media cost per paid order:    $125.00",
             "",
             "   Loss per paid order: (     $88.10 )",
         }},
    // The widest pull template has a trailing blank in the file only.
    {"WidestPull",
     {"3", "150000", "50", "150000"},
     heading +
         Lines{
             "",
             "  Cost of Space:  $150,000            Sales per order:      $50.00",
             "",
             "  Fulfillment cost:      $12.00       Margin per order:      $38.00",
             "",
             "",
             "  With no unpaid orders or requests for refunds, you need  4,065 ",
             "  orders to break even.",
             "",
             " This ad pulls      150,000  orders.",
             "",
             "",
             " Total paid revenue:  $7,500,000.00          Total Costs:  $2,115,000.00",
             "",
             "  Total profit:    $5,385,000.00",
             "",
             "   Media cost per paid order:      $1.00",
             "",
             "  Profit per order is:     $35.90",
         },
     heading +
         Lines{
             "",
             "  Cost of Space:  $150,000            Sales per order:      $50.00",
             "",
             "  Fulfillment cost:      $12.00       Margin per order:      $38.00",
             "",
             "",
             "  With no unpaid orders and no requests for refunds, you need  4,065 ",
             "  orders to break even.",
             "",
             "  This ad pulls      150,000   orders.",
             "",
             "",
             " Total paid revenue:  $7,500,000.00          Total Costs:  $2,115,000.00",
             "",
             "  Total profit:    $5,385,000.00",
             "",
             "   Media cost per paid order:      $1.00",
             "",
             "  Profit per order is:     $35.90",
         }},
    // Below the fulfillment cost, the results screen's line instead of a breakeven.
    {"PriceBelowFulfillment",
     {"3", "1250", "50", "", "2", "10", "N", "100"},
     heading +
         Lines{
             "",
             "  Cost of Space:    $1,250            Sales per order:      $10.00",
             "",
             "  Fulfillment cost:      $12.00       Margin per order:      -$2.00",
             "",
             " With selling price below fulfiilment cost, you'll never break even.",
             "",
             " This ad pulls   100   orders.",
             "",
             "",
             " Total paid revenue:   $1,000.00          Total Costs:   $2,472.00",
             "",
             " Total Loss: (  $1,472.00 )",
             "",
             "   Media cost per paid order:     $12.50",
             "",
             "   Loss per paid order: (     $14.72 )",
         },
     heading +
         Lines{
             "",
             "  Cost of Space:    $1,250            Sales per order:      $10.00",
             "",
             "  Fulfillment cost:      $12.00       Margin per order:      -$2.00",
             "",
             " With selling price below fulfiilment cost, you'll never break even.",
             "",
             "  This ad pulls   100   orders.",
             "",
             "",
             " Total paid revenue:   $1,000.00          Total Costs:   $2,472.00",
             "",
             " Total Loss: (  $1,472.00 )",
             "",
             "   Media cost per paid order:     $12.50",
             "",
             "   Loss per paid order: (     $14.72 )",
         }},
    // As on the results screen, no order count is given for a breakeven that cannot be.
    {"BreakevenImpossible",
     {"3", "1250", "50", "", "7", "60", "39", "2000"},
     heading + pricedOffer +
         Lines{
             "  With 60.00 percent unpaid, 39.00 returned, breakeven is impossible. ",
             "  Keep more of your sales, increase your margin, or play the state lottery.",
             "",
             " This ad pulls   2,000   orders.   After deducting unpaids and returns, ",
             " the net number of paid orders is:         20 ",
             "    780 orders are returned for refund and 1,200  are unpaid.",
             "",
             " Total paid revenue:   $1,000.00          Total Costs:  $22,932.00",
             "",
             " Total Loss: (   $21,932.00 )",
             "",
             "  Media cost per order:  $0.63      Media cost per paid order:     $62.50",
             "",
             "   Loss per paid order: (  $1,096.60 )",
         },
     heading + pricedOffer +
         Lines{
             "  With 60.00 percent unpaid, 39.00 returned, breakeven is impossible. ",
             "  Keep more of your sales, increase your margin, or play the state lottery.",
             "",
             "  This ad pulls   2,000   orders.   After deducting unpaids and returns, ",
             "  the net number of paid orders is:         20 ",
             "    780 orders are returned for refund and 1,200  are unpaid.",
             "",
             " Total paid revenue:   $1,000.00          Total Costs:  $22,932.00",
             "",
             " Total Loss: (   $21,932.00 )",
             "",
             " Media cost per order:  $0.63       Media cost per paid order:     $62.50",
             "",
             "   Loss per paid order: (  $1,096.60 )",
         }},
};

// The golden figures can be checked by hand. With 10 percent unpaid and 5 percent returned, 200
// orders lose 20 and 10, so 170 are paid and bring 8,500 dollars. The media cost is 1,250 / 200 =
// 6.25 per order but 1,250 / 170 = 7.35 per paid order, and the profit is divided by the paid
// orders: 4,681 / 170 = 27.54. Without unpaids and returns the two media costs would be equal, and
// the texts give just the second.
class SpaceAdReport : public ::testing::TestWithParam<ReportGolden> {};

// The results as option 0 of the options menu draws them: as they stand, not evaluated.
std::vector<std::string> resultsAsTheyStand(const ReportGolden& c) {
    ProgramHarness h;
    answer(h, c.answers);
    // The empty answer opens the options menu and 0 goes straight back to the results, with no
    // report in between. The run then ends at the results for want of further answers.
    answer(h, {"", "0"});
    EXPECT_FALSE(h.run());
    return h.rows();
}

TEST_P(SpaceAdReport, PrintedAndSavedThenResultsAsTheyStand) {
    const ReportGolden& c = GetParam();
    for (const std::string_view destination : Destinations) {
        // A new harness for each destination keeps the file, paper and session of one report out
        // of the check of the other.
        ProgramHarness h;
        answer(h, c.answers);
        askForReport(h, "Spring ad", destination);
        EXPECT_FALSE(h.run());
        EXPECT_EQ(reportReceived(h, destination), goldenText(c, destination)) << destination;
        // Compares the whole screen with that of a run that never asked for a report, so a
        // leftover row of the questions or of the printing notice would be caught, and so would a
        // figure changed by evaluating the ad again.
        EXPECT_EQ(h.rows(), resultsAsTheyStand(c));
        EXPECT_EQ(h.session.recovery, Recovery::General);
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, SpaceAdReport, ::testing::ValuesIn(goldenCases), goldenName);

// The report of the ad as it stands, from the heading question on.
std::string reportNow(ProgramHarness& h) {
    // Begins with the heading itself, without the empty answer and the 12, because the run starts
    // at Step::RunReport and does not pass through the options menu.
    answer(h, {"Spring ad", "2"});
    // Starting at the report step puts no other prompt between the caller's changes to the session
    // and the layout, so the figures set by hand are the ones the report uses.
    EXPECT_FALSE(h.run(Step::RunReport));
    // This is the whole file, not the last report in it. Saving appends, so a second call on the
    // same harness would return both texts; the callers make a new harness for each report.
    return h.files.text(ReportFile);
}

TEST(SpaceAdReportAlone, AtTheBreakevenResponseThePullHasNoBlanksAround) {
    ProgramHarness h;
    answer(h, {"3", "1250", "50", "100"});
    // The first run has to reach the results, since the test changes figures that this calculation
    // stores in the session.
    EXPECT_FALSE(h.run());
    AnalysisResults& results = h.session.results;
    // Copying one figure to the other makes the two exactly equal, without a search for answers
    // that happen to give the same value.
    results.breakeven.responsePct = results.responsePct;
    const std::string report = reportNow(h);
    // At the breakeven response four blanks stand before the 100 and two after it, where the
    // golden texts have three on either side. The line ends in the search text make it match a
    // complete line, with the two-blank indent of the file.
    EXPECT_NE(report.find("\r\n  This ad pulls    100  orders.\r\n"), std::string::npos) << report;
}

TEST(SpaceAdReportAlone, ABreakevenOfAFractionOfAnOrderBecomesOneOrder) {
    struct Case {
        float breakevenOrders, after;
    };
    // Just the figure between 0 and 1 is raised: 0.4 becomes 1, while 0 stays 0 and 2.5 keeps its
    // fraction. The expected values are exact in a float, so EXPECT_EQ can compare them.
    for (const Case c : {Case{0.4f, 1.0f}, Case{0.0f, 0.0f}, Case{2.5f, 2.5f}}) {
        ProgramHarness h;
        answer(h, {"3", "1250", "50", "100"});
        EXPECT_FALSE(h.run());
        h.session.results.breakeven.orders = c.breakevenOrders;
        // Called for its effect on the session; the text is not needed. The next line reads the
        // stored figure, so the change to one order must be written back and not merely printed.
        reportNow(h);
        EXPECT_EQ(h.session.results.breakeven.orders.value(), c.after) << c.breakevenOrders;
    }
}

// Where the results screen states no order count to break even, neither does the report.
TEST(SpaceAdReportAlone, NoOrderCountWhereTheScreenStatesNone) {
    const struct {
        const char* name;
        // An initializer_list only refers to its array. Here that array lives as long as cases
        // does, so the loop below may use it, but a copy of the list must not outlive cases.
        std::initializer_list<std::string_view> answers;
        // One text serves both destinations, unlike the breakeven sentences with an order count.
        // It holds its own line ends, including the last one, which the search below builds on.
        std::string statement;
    } cases[] = {
        // Every sale by card at 80 percent premium: 40 dollars of each order's 38 of margin.
        {"a card premium that eats the margin",
         {"3", "1250", "50", "", "13", "100", "", "14", "80", "100"},
         "  With  0.00 percent unpaid,  0.00 returned, breakeven is impossible. \r\n"
         "  Keep more of your sales, increase your margin, or play the state lottery.\r\n"},
        // A margin of under a cent: some 14 million orders, beyond the cap.
        {"a breakeven beyond the cap",
         {"3", "100000", "0.01", "100"},
         "  With the figures entered, there's no realistic hope of breaking even.\r\n"},
    };
    for (const auto& c : cases) {
        for (const std::string_view destination : Destinations) {
            SCOPED_TRACE(std::string(c.name) + ", destination " + std::string(destination));
            ProgramHarness h;
            // In the first case the card figures are changed through the options menu: an empty
            // answer, 13 with 100, another empty answer, 14 with 80. The 100 that ends both
            // scripts is the number of orders, which the pull line then shows.
            answer(h, c.answers);
            askForReport(h, "Spring ad", destination);
            EXPECT_FALSE(h.run());
            const std::string report = reportReceived(h, destination);
            // Stops right after the count, as the rest of the line is not at issue here; the
            // indent is one blank on the printer and two in the file.
            const std::string pulls =
                destination == PrinterAnswer ? " This ad pulls   100 " : "  This ad pulls   100 ";
            // The search text runs without a gap from the empty line before the statement to the
            // pull line after it. A sentence with an order count on either side of the statement
            // would break the match, so finding it also shows that no such sentence was added
            // there.
            EXPECT_NE(report.find("\r\n\r\n" + c.statement + "\r\n" + pulls), std::string::npos)
                << report;
        }
    }
}

TEST(SpaceAdReportAlone, AFailureRightAfterTheReportShowsTheErrorScreen) {
    ProgramHarness h;
    answer(h, {"3", "1250", "50", "100", "", "12", "Spring ad", "2"});
    // Queued behind the answers, so the failure is raised when the program asks for a key after
    // the 2 that saves the report. By then the report is finished, and the failure belongs to the
    // results that follow it.
    h.keys.fail(
        std::make_exception_ptr(CalculationFailure(CalculationFailure::Kind::DivisionByZero)));
    EXPECT_FALSE(h.run()); // the script ends at the error screen's key
    // The report written before the failure stays, and handling the failure must not save it a
    // second time.
    EXPECT_EQ(h.files.appends, 1);
    EXPECT_EQ(h.row(15),
              ProgramHarness::full(std::string(24, ' ') + "   Hit any key to restart RESPONDA"));
}

} // namespace
} // namespace responda::testing
