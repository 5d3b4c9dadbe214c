/*
 * Types a list of answers into the program, asks for a mailing report and compares the text that
 * arrives at the printer or in the report file with expected lines. A table entry holds a name,
 * the answers up to the response prompt and two lists of lines, because the two destinations space
 * and word several lines differently. The lists are put together from shared blocks, so an edit to
 * one block changes many cases at once. One test sends the report through SystemPrinter to a fake
 * lp, and the last two check only the stretch of text that matters to them.
 */
#include "platform/system_printer.hpp"
#include "report/report_script.hpp"
#include "support/fake_lp.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace responda::testing {
namespace {

// The heading block for "Spring catalog test": 19 characters, so column 29.5, rounded to 30.
const Lines heading = {"", "", std::string(29, ' ') + "Spring catalog test", ""};
// Only the file's reports hold these two extra empty lines. The heading block already ends with
// one, so three empty lines stand between the heading and the offer in the file, against one on
// paper.
const Lines fileOpening = {"", ""};

// Quick Check of 100000 pieces at 450 per thousand and 50, with the built-in defaults.
const Lines quickCheckPrinterOffer = {
    " Number mailed:   100,000         In-mail cost per thousand:   $450.00",
    " Total in-mail cost:   $45,000             Sales per order:   $50.00,",
    " Fulfillment cost per order:   $12.00 Margin per order:   $38.00.",
    "",
};
// The file pads its amounts more than the printer does: the pieces mailed take 13 columns here and
// 10 above, the total cost 14 and 10. The file also has no comma after the sales per order and
// wider space before the margin. The figures agree: 100,000 pieces at $450 per thousand cost
// $45,000, and $50.00 less $12.00 leaves $38.00.
const Lines quickCheckFileOffer = {
    " Number mailed:      100,000         In-mail cost per thousand:     $450.00",
    " Total in-mail cost:       $45,000             Sales per order:   $50.00",
    " Fulfillment cost per order:   $12.00      Margin per order:   $38.00.",
    "",
};
const Lines quickCheckBreakeven = {
    " With  2.50 percent unpaid and  11.00 percent returned, breakeven",
    " is    1.4514 percent.   Initial orders at breakeven:  1,451",
    " Net orders at breakeven:  1,256",
};
// The part of the report that stays the same when only the typed response changes, so the cases at
// breakeven, 1, 2 and 10 percent all start with it. Cases that change the price or the unpaid and
// returned rates need other breakeven lines and start from smaller blocks. These constants are
// initialized in the order they are written, so this one has to stay below the blocks it joins and
// above the tables that use it.
const Lines quickCheckPrinter = heading + quickCheckPrinterOffer + quickCheckBreakeven;
// The file's counterpart: the same heading and breakeven lines, with the two extra empty lines and
// the wider offer block between them. The order of the terms is the order of the lines in the
// report.
const Lines quickCheckFile = heading + fileOpening + quickCheckFileOffer + quickCheckBreakeven;

// Catalog Cash: 1000 pieces at 450, 40 orders, $1000 ordered, $850 paid, $50 returned.
const Lines catalogCashBreakeven = {
    " With 10.00 percent unpaid and   5.00 percent returned, breakeven",
    " is    3.0880 percent.   Initial orders at breakeven:   31",
    " Net orders at breakeven:   26",
};
// The catalog figures are derived from the totals typed in. $1000 over 40 orders is $25.00 per
// order, $50 returned is 5 percent, and the $100 neither paid nor returned is 10 percent unpaid.
// 1000 pieces at $450 per thousand cost $450. Two of the lines are written as two adjacent
// literals, which the language joins into one; a comma between them would make two report lines
// and fail the comparison.
const Lines catalogCashPrinter =
    heading +
    Lines{
        " Number mailed:    1,000         In-mail cost per thousand:   "
        "$450.00",
        " Total in-mail cost:     $450             Sales per order:   "
        "$25.00,",
        " Fulfillment cost per order:    $6.00 Margin per order:   $19.00.",
        "",
    } +
    catalogCashBreakeven;
// The same offer in the file's layout. The file keeps its widths whatever the amount: 1,000 is
// padded to 13 columns and $450 to 14, just as 100,000 and $45,000 are in the Quick Check block.
// On paper the width follows the amount, 9 columns here against 10 there. The literals are split
// in the middle of runs of spaces, so the spaces on both sides of a split count.
const Lines catalogCashFile =
    heading + fileOpening +
    Lines{
        " Number mailed:        1,000         In-mail cost per thousand:  "
        "   $450.00",
        " Total in-mail cost:          $450             Sales per order: "
        "  $25.00",
        " Fulfillment cost per order:    $6.00      Margin per order:   "
        "$19.00.",
        "",
    } +
    catalogCashBreakeven;

// The answers run from the main menu to the response prompt.
const ReportGolden goldenCases[] = {
    {"QuickCheckAtItsFirstResults",
     {"1", "450", "50"},
     quickCheckPrinter +
         Lines{
             "",
             " An initial response of  1.451449  percent pulls   1,451  orders.",
             " Gross sales before unpaid and returns adjustments:  $72,572",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  1,256, netting a paid response of 1.255503   percent.",
             "",
             " 160 returns cost   $5.00  each.   36 unpaid orders cost    $14.60  ",
             " each.     You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:   $62,775          Total Costs:    $62,775",
             " Profit from this mailing:        $0        Profit per piece mailed:    $0.00",
             " Media cost - initial order:   $31.00    Media cost - paid order:   $35.84",
             " Loss per paid order:    $0.00        R.O.I.:  (  0.000%)",
         },
     quickCheckFile +
         Lines{
             "",
             " An initial response of  1.451449  percent pulls       1,451  orders.",
             " Gross sales before unpaid and returns adjustments:       $72,572",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is       1,256, netting a paid response of 1.255503   percent.",
             "",
             "     160 returns cost   $5.00  each.       36 unpaid orders cost    $14.60  ",
             " each.    You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:        $62,775          Total Costs:       $62,775",
             " Total Profit:            $0             Profit per piece mailed:    $0.00",
             " Media cost - initial order:   $31.00    Media cost - paid order:   $35.84",
             " Loss per paid order:    $0.00        R.O.I.:  (  0.000%)",
         }},
    {"QuickCheckAtTwoPercent",
     {"1", "450", "50", "2"},
     quickCheckPrinter +
         Lines{
             "",
             " An initial response of  2  percent pulls   2,000  orders.",
             " Gross sales before unpaid and returns adjustments:  $100,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  1,730, netting a paid response of 1.73   percent.",
             "",
             " 220 returns cost   $5.00  each.   50 unpaid orders cost    $14.60  ",
             " each.     You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:   $86,500          Total Costs:    $69,493",
             " Profit from this mailing:   $17,007        Profit per piece mailed:    $0.17",
             " Media cost - initial order:   $22.50    Media cost - paid order:   $26.01",
             " Profit per paid order:    $9.83.             R.O.I.:  24.473%",
         },
     quickCheckFile +
         Lines{
             "",
             " An initial response of  2  percent pulls       2,000  orders.",
             " Gross sales before unpaid and returns adjustments:      $100,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is       1,730, netting a paid response of 1.73   percent.",
             "",
             "     220 returns cost   $5.00  each.       50 unpaid orders cost    $14.60  ",
             " each.    You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:        $86,500          Total Costs:       $69,493",
             " Total Profit:       $17,007             Profit per piece mailed:    $0.17",
             " Media cost - initial order:   $22.50    Media cost - paid order:   $26.01",
             " Profit per paid order:    $9.83.             R.O.I.:  24.473%",
         }},
    {"QuickCheckAtALoss",
     {"1", "450", "50", "1"},
     quickCheckPrinter +
         Lines{
             "",
             " An initial response of  1  percent pulls   1,000  orders.",
             " Gross sales before unpaid and returns adjustments:  $50,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  865, netting a paid response of .865   percent.",
             "",
             " 110 returns cost   $5.00  each.   25 unpaid orders cost    $14.60  ",
             " each.     You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:   $43,250          Total Costs:    $57,247",
             " Total Loss:  ( $13,997 )             Loss per piece mailed: (   $0.14  )",
             " Media cost - initial order:   $45.00    Media cost - paid order:   $52.02",
             " Loss per paid order:   $16.18        R.O.I.:  ( 24.450%)",
         },
     quickCheckFile +
         Lines{
             "",
             " An initial response of  1  percent pulls       1,000  orders.",
             " Gross sales before unpaid and returns adjustments:       $50,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is         865, netting a paid response of .865   percent.",
             "",
             "     110 returns cost   $5.00  each.       25 unpaid orders cost    $14.60  ",
             " each.    You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:        $43,250          Total Costs:       $57,247",
             " Total Loss:  (     $13,997 )             Loss per piece mailed: (   $0.14  )",
             " Media cost - initial order:   $45.00    Media cost - paid order:   $52.02",
             " Loss per paid order:   $16.18        R.O.I.:  ( 24.450%)",
         }},
    // The printer's profit line is 81 characters: its last one starts the next line.
    {"ProfitAboveNinetyNineThousand",
     {"1", "450", "50", "10"},
     quickCheckPrinter +
         Lines{
             "",
             " An initial response of  10  percent pulls   10,000  orders.",
             " Gross sales before unpaid and returns adjustments:  $500,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  8,650, netting a paid response of 8.65   percent.",
             "",
             " 1,100 returns cost   $5.00  each.  250 unpaid orders cost    $14.60  ",
             " each.     You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:   $432,500          Total Costs:   $167,465",
             " Profit from this mailing:      $265,035        Profit per piece mailed:    $2.6",
             "5",
             " Media cost - initial order:    $4.50    Media cost - paid order:    $5.20",
             " Profit per paid order:   $30.64.             R.O.I.: 158.263%",
         },
     quickCheckFile +
         Lines{
             "",
             " An initial response of  10  percent pulls      10,000  orders.",
             " Gross sales before unpaid and returns adjustments:      $500,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is       8,650, netting a paid response of 8.65   percent.",
             "",
             "   1,100 returns cost   $5.00  each.      250 unpaid orders cost    $14.60  ",
             " each.    You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:       $432,500          Total Costs:      $167,465",
             " Total Profit:      $265,035             Profit per piece mailed:    $2.65",
             " Media cost - initial order:    $4.50    Media cost - paid order:    $5.20",
             " Profit per paid order:   $30.64.             R.O.I.: 158.263%",
         }},
    {"ReturnsOnly",
     {"1", "450", "50", "", "5", "0"},
     heading + quickCheckPrinterOffer +
         Lines{
             " With no unpaid orders, but with  11.00  percent returned, breakeven",
             " is   1.3936 percent.   Initial orders at breakeven:  1,394",
             " Net orders at breakeven:  1,240",
             "",
             " An initial response of  1.393577  percent pulls   1,394  orders.",
             " Gross sales before unpaid and returns adjustments:  $69,679",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  1,240, netting a paid response of 1.240284   percent.",
             "",
             " 153 returns cost   $5.00  each.",
             "     You collect and keep  89.000  percent of initial sales.",
             "",
             " Total paid revenue:   $62,014          Total Costs:    $62,014",
             " Profit from this mailing:        $0        Profit per piece mailed:    $0.00",
             " Media cost - initial order:   $32.29    Media cost - paid order:   $36.28",
             " Loss per paid order:    $0.00        R.O.I.:  (  0.000%)",
         },
     heading + fileOpening + quickCheckFileOffer +
         Lines{
             " With no unpaid orders, but with  11.00  percent returned, breakeven",
             " is   1.3936 percent.   Initial orders at breakeven:  1,394",
             " Net orders at breakeven:  1,240",
             "",
             " An initial response of  1.393577  percent pulls       1,394  orders.",
             " Gross sales before unpaid and returns adjustments:       $69,679",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is       1,240, netting a paid response of 1.240284   percent.",
             "",
             "     153 returns cost   $5.00  each.",
             "    You collect and keep  89.000  percent of initial sales.",
             "",
             " Total paid revenue:        $62,014          Total Costs:       $62,014",
             " Total Profit:            $0             Profit per piece mailed:    $0.00",
             " Media cost - initial order:   $32.29    Media cost - paid order:   $36.28",
             " Loss per paid order:    $0.00        R.O.I.:  (  0.000%)",
         }},
    {"NoUnpaidsOrReturns",
     {"1", "450", "50", "", "7", "0", "0", "3"},
     heading + quickCheckPrinterOffer +
         Lines{
             " With no unpaids or returns, breakeven response is:   1.2195 percent.",
             " Number of orders at breakeven:       1,220",
             "",
             " An initial response of  3  percent pulls   3,000  orders.",
             "",
             " Total paid revenue:   $150,000          Total Costs:    $84,300",
             " Profit from this mailing:   $65,700        Profit per piece mailed:    $0.66",
             " Media cost - initial order:   $15.00    Media cost - paid order:   $15.00",
             " Profit per paid order:   $21.90.             R.O.I.:  77.936%",
         },
     heading + fileOpening + quickCheckFileOffer +
         Lines{
             " With no unpaids or returns, breakeven response is:   1.2195 percent.",
             " Number of orders at breakeven:       1,220",
             "",
             " An initial response of  3  percent pulls       3,000  orders.",
             "",
             " Total paid revenue:       $150,000          Total Costs:       $84,300",
             " Total Profit:       $65,700             Profit per piece mailed:    $0.66",
             " Media cost - initial order:   $15.00    Media cost - paid order:   $15.00",
             " Profit per paid order:   $21.90.             R.O.I.:  77.936%",
         }},
    // Where the results screen states no breakeven, neither does the report, and the
    // evaluation follows even before the screen has shown its breakeven totals.
    {"PriceBelowFulfillment",
     {"1", "450", "50", "", "2", "10", "N"},
     heading +
         Lines{
             " Number mailed:   100,000         In-mail cost per thousand:   $450.00",
             " Total in-mail cost:   $45,000             Sales per order:   $10.00,",
             " Fulfillment cost per order:   $12.00 Margin per order:   -$2.00.",
             "",
             " With selling price below fulfiilment cost, you'll never break even.",
             "",
             " An initial response of  1.451449  percent pulls   1,451  orders.",
             " Gross sales before unpaid and returns adjustments:  $14,514",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  1,256, netting a paid response of 1.255503   percent.",
             "",
             "",
             " Total paid revenue:   $12,555          Total Costs:    $61,670",
             " Total Loss:  ( $49,115 )             Loss per piece mailed: (   $0.49  )",
             " Media cost - initial order:   $31.00    Media cost - paid order:   $35.84",
             " Loss per paid order:   $39.12        R.O.I.:  ( 79.642%)",
         },
     heading + fileOpening +
         Lines{
             " Number mailed:      100,000         In-mail cost per thousand:     $450.00",
             " Total in-mail cost:       $45,000             Sales per order:   $10.00",
             " Fulfillment cost per order:   $12.00      Margin per order:   -$2.00.",
             "",
             " With selling price below fulfiilment cost, you'll never break even.",
             "",
             " An initial response of  1.451449  percent pulls       1,451  orders.",
             " Gross sales before unpaid and returns adjustments:       $14,514",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is       1,256, netting a paid response of 1.255503   percent.",
             "",
             "",
             " Total paid revenue:        $12,555          Total Costs:       $61,670",
             " Total Loss:  (     $49,115 )             Loss per piece mailed: (   $0.49  )",
             " Media cost - initial order:   $31.00    Media cost - paid order:   $35.84",
             " Loss per paid order:   $39.12        R.O.I.:  ( 79.642%)",
         }},
    {"BreakevenImpossible",
     {"1", "450", "50", "", "7", "60", "39"},
     heading +
         Lines{
             " Number mailed:   100,000         In-mail cost per thousand:   $450.00",
             " Total in-mail cost:   $45,000             Sales per order:   $50.00,",
             " Fulfillment cost per order:   $12.00 Margin per order:   $38.00.",
             "",
             "  With 60.00 percent unpaid, 39.00 returned, breakeven is impossible. ",
             "  Keep more of your sales, increase your margin, or play the state lottery.",
             "",
             " An initial response of  1800  percent pulls   1,800,000  orders.",
             " Gross sales before unpaid and returns adjustments:   $90,000,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is  18,000, netting a paid response of 18   percent.",
             "",
             " 702,000 returns cost   $5.00  each.  %1,080,000 unpaid orders cost    $14.60  ",
             " each.     You collect and keep   1.000  percent of initial sales.",
             "",
             " Total paid revenue:   $900,000          Total Costs:   $19,558,800",
             " Total Loss:  ( $18,658,800 )             Loss per piece mailed: ( $186.59  )",
             " Media cost - initial order:    $0.03    Media cost - paid order:    $2.50",
             " Loss per paid order: $1036.60        R.O.I.:  ( 95.398%)",
         },
     heading + fileOpening +
         Lines{
             " Number mailed:      100,000         In-mail cost per thousand:     $450.00",
             " Total in-mail cost:       $45,000             Sales per order:   $50.00",
             " Fulfillment cost per order:   $12.00      Margin per order:   $38.00.",
             "",
             "  With 60.00 percent unpaid, 39.00 returned, breakeven is impossible. ",
             "  Keep more of your sales, increase your margin, or play the state lottery.",
             "",
             " An initial response of  1800  percent pulls   1,800,000  orders.",
             " Gross sales before unpaid and returns adjustments:   $90,000,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is      18,000, netting a paid response of 18   percent.",
             "",
             " 702,000 returns cost   $5.00  each.  %1,080,000 unpaid orders cost    $14.60  ",
             " each.    You collect and keep   1.000  percent of initial sales.",
             "",
             " Total paid revenue:       $900,000          Total Costs:   $19,558,800",
             " Total Loss:  ( $18,658,800 )             Loss per piece mailed: ( $186.59  )",
             " Media cost - initial order:    $0.03    Media cost - paid order:    $2.50",
             " Loss per paid order: $1036.60        R.O.I.:  ( 95.398%)",
         }},
    {"NoRealisticHopeAtFirstResults",
     {"1", "450", "1"},
     heading +
         Lines{
             " Number mailed:   100,000         In-mail cost per thousand:   $450.00",
             " Total in-mail cost:   $45,000             Sales per order:    $1.00,",
             " Fulfillment cost per order:    $0.24 Margin per order:    $0.76.",
             "",
             "  With the figures entered, there's no realistic hope of breaking even.",
             "",
             " An initial response of  1800  percent pulls   1,800,000  orders.",
             " Gross sales before unpaid and returns adjustments:  $1,800,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is   1,557,000, netting a paid response of 1557   percent.",
             "",
             " 198,000 returns cost   $5.00  each.  45,000 unpaid orders cost     $2.84  ",
             " each.     You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:   $1,557,000          Total Costs:    $1,570,734",
             " Total Loss:  ( $13,734 )             Loss per piece mailed: (   $0.14  )",
             " Media cost - initial order:    $0.03    Media cost - paid order:    $0.03",
             " Loss per paid order:    $0.01        R.O.I.:  (  0.874%)",
         },
     heading + fileOpening +
         Lines{
             " Number mailed:      100,000         In-mail cost per thousand:     $450.00",
             " Total in-mail cost:       $45,000             Sales per order:    $1.00",
             " Fulfillment cost per order:    $0.24      Margin per order:    $0.76.",
             "",
             "  With the figures entered, there's no realistic hope of breaking even.",
             "",
             " An initial response of  1800  percent pulls   1,800,000  orders.",
             " Gross sales before unpaid and returns adjustments:    $1,800,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is   1,557,000, netting a paid response of 1557   percent.",
             "",
             " 198,000 returns cost   $5.00  each.   45,000 unpaid orders cost     $2.84  ",
             " each.    You collect and keep  86.500  percent of initial sales.",
             "",
             " Total paid revenue:     $1,557,000          Total Costs:    $1,570,734",
             " Total Loss:  (     $13,734 )             Loss per piece mailed: (   $0.14  )",
             " Media cost - initial order:    $0.03    Media cost - paid order:    $0.03",
             " Loss per paid order:    $0.01        R.O.I.:  (  0.874%)",
         }},
    {"CatalogCash",
     {"2", "1000", "450", "40", "1000", "850", "50"},
     catalogCashPrinter +
         Lines{
             "",
             " An initial response of  4  percent pulls      40  orders.",
             " Gross sales before unpaid and returns adjustments:   $1,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is   34, netting a paid response of 3.4   percent.",
             "",
             "   2 returns cost   $5.00  each.    4 unpaid orders cost     $8.60  ",
             " each.     You collect and keep  85.000  percent of initial sales.",
             "",
             " Total paid revenue:     $850          Total Costs:     $717",
             " Profit from this mailing:      $133        Profit per piece mailed:    $0.13",
             " Media cost - initial order:   $11.25    Media cost - paid order:   $13.24",
             " Profit per paid order:    $3.91.             R.O.I.:  18.533%",
         },
     catalogCashFile +
         Lines{
             "",
             " An initial response of  4  percent pulls          40  orders.",
             " Gross sales before unpaid and returns adjustments:        $1,000",
             " After deducting unpaids and returns,  the net number of paid orders",
             " is          34, netting a paid response of 3.4   percent.",
             "",
             "       2 returns cost   $5.00  each.        4 unpaid orders cost     $8.60  ",
             " each.    You collect and keep  85.000  percent of initial sales.",
             "",
             " Total paid revenue:           $850          Total Costs:          $717",
             " Total Profit:          $133             Profit per piece mailed:    $0.13",
             " Media cost - initial order:   $11.25    Media cost - paid order:   $13.24",
             " Profit per paid order:    $3.91.             R.O.I.:  18.533%",
         }},
};

// Holds nothing of its own; it ties the test body below to the table through its parameter, one
// ReportGolden per test. The harness is built inside the body, so cases share no session and can
// run in any order.
class MailingReport : public ::testing::TestWithParam<ReportGolden> {};

// Runs one table entry twice, once per destination, through the whole path a user takes: the
// answers, the request for a report, then the heading and the destination. The received text is
// compared as a whole, so an extra space, a missing empty line or a line broken at another column
// fails.
TEST_P(MailingReport, PrintedAndSavedByteForByte) {
    const ReportGolden& c = GetParam();
    // Both destinations are covered within one test, so a failing test name does not tell which
    // one went wrong; the message on the comparison does.
    for (const std::string_view destination : Destinations) {
        // A new harness for each destination. With a shared one, the second pass would start from
        // the figures, screens and output the first pass left behind, and the same answers would
        // no longer meet the same questions.
        ProgramHarness h;
        // All the typing is supplied before the program runs. The answers have to end exactly at
        // the response prompt, because the request for a report is made from there; one answer too
        // many or too few shifts all that follows to the wrong questions.
        answer(h, c.answers);
        // This heading has to match the one in the shared heading block, whose 29 leading spaces
        // were worked out for its 19 characters. A heading of another length would be centered at
        // another column.
        askForReport(h, "Spring catalog test", destination);
        // A run in these tests is expected to return false once it has used its answers. The check
        // is not fatal, so the report is still compared and a failure shows both results.
        EXPECT_FALSE(h.run());
        // The expected text depends on the destination, not just on the figures. In
        // ProfitAboveNinetyNineThousand, for example, the printer's text breaks "$2.65" after the
        // 6, while the file's text holds the amount in one piece.
        EXPECT_EQ(reportReceived(h, destination), goldenText(c, destination)) << destination;
    }
}

// Makes one test of each table entry, so a new case needs only a new entry. The last argument
// builds the test names; GoogleTest wants them unique within the suite and made of letters, digits
// and underscores, which the entries' names have to respect.
INSTANTIATE_TEST_SUITE_P(Analyses, MailingReport, ::testing::ValuesIn(goldenCases), goldenName);

// Repeats one of the printer cases with SystemPrinter in place of the harness's own printer, to
// show that the text arrives at the lp command unchanged. The other tests stop at what the program
// hands to its printer.
TEST(MailingReportOnLp, ThePrintQueueReceivesThePrintersBytes) {
    // Taken by position: entry 1 is QuickCheckAtTwoPercent. An entry inserted ahead of it would
    // make this test run another case without any failure, since answers and expected text come
    // from the same entry.
    const ReportGolden& c = goldenCases[1];
    // The order of these three objects matters. The printer is given the folder of the fake lp and
    // the harness is given the printer, so each has to be built after the one it depends on, and
    // they are destroyed in the reverse order.
    const FakeLp lp;
    // The first argument is the folder that holds the fake lp. The second is a path meant not to
    // exist, so the report cannot end up on a real printer device and has to arrive by way of lp.
    SystemPrinter printer(lp.folder(), "/nonexistent/lp0");
    ProgramHarness h(printer);
    answer(h, c.answers);
    // Destination 1 is the printer; 2 would save to disk and leave lp with nothing to receive.
    askForReport(h, "Spring catalog test", "1");
    EXPECT_FALSE(h.run());
    // Compared with the printer lines directly, because the bytes are now held by the fake lp and
    // not by the harness. They are read while the printer still exists, so the report has to be
    // handed over by the time the run returns and not in a destructor.
    EXPECT_EQ(lp.received(), reportText(c.printer));
    // lp's -s option suppresses its message with the request id, which would otherwise be written
    // to the terminal the program draws on. The whole record is compared, so an added option or a
    // file name would fail here.
    EXPECT_EQ(lp.arguments(), "-s\n");
}

// Until the results screen has shown its breakeven totals, the report ends with them.
const ReportGolden breakevenBlockCases[] = {
    {"NoOrdersEntered",
     {"1", "450", "50"},
     quickCheckPrinter +
         Lines{
             "",
             " Total paid revenue:   $62,775          Total Costs:        $62,775",
             " Contribution or Loss is:   $0         Profit per piece mailed:   $0",
             "",
             " 86.5  percent of the orders have been paid.",
         },
     quickCheckFile +
         Lines{
             "",
             " Total paid revenue:        $62,775          Total Costs:        $62,775",
             " Contribution or Loss is:   $0                Profit per piece mailed:   $0",
             "",
             " 86.5  percent of the orders have been paid.",
         }},
    // The last line is one of 108 characters in the file, two lines on the printer.
    {"OrdersEntered",
     {"2", "1000", "450", "40", "1000", "850", "50"},
     catalogCashPrinter +
         Lines{
             "",
             " Total paid revenue:      $656          Total Costs:           $656",
             " Contribution or Loss is:   $0         Profit per piece mailed:   $0",
             "",
             " Using the figures entered, initial response is  4  percent.",
             "",
             " 85.00 percent of the initial orders have been paid, and  15.00",
             " percent have been returned or remain unpaid.",
         },
     catalogCashFile +
         Lines{
             "",
             " Total paid revenue:           $656          Total Costs:           $656",
             " Contribution or Loss is:   $0                Profit per piece mailed:   $0",
             "",
             " Using the figures entered, the initial response is  4  percent.",
             "",
             " 85.00 percent of the initial orders have been paid, and  15.00 percent "
             "have been returned or remain unpaid.",
         }},
};

// A suite apart from MailingReport, though it uses the same kind of table entry: its test has to
// change the session between two runs, which answers alone do not do.
class MailingBreakevenBlock : public ::testing::TestWithParam<ReportGolden> {};

// Works in two runs. The first takes the answers to the response prompt and leaves its results in
// the session; then the mark that the first results were shown is taken back, and the second run
// starts at the report itself. The report should then end with the breakeven totals, where revenue
// equals cost: 1,255.503 paid orders at $50 make the $62,775 on both sides.
TEST_P(MailingBreakevenBlock, EndsReportWithoutEvaluationLines) {
    const ReportGolden& c = GetParam();
    for (const std::string_view destination : Destinations) {
        // One harness serves both runs, since the second needs the figures worked out by the
        // first. The next destination gets a new one, so neither the cleared mark nor the first
        // report carries over.
        ProgramHarness h;
        answer(h, c.answers);
        // No report is asked for in this run, so what the harness has received at the end comes
        // from the second run alone.
        EXPECT_FALSE(h.run());
        // Has to stand between the runs. Cleared before the first run, the mark could be set again
        // on the way through the results screen, and the report would then hold the evaluation
        // lines of MailingReport instead.
        h.session.screen.firstResultsShown = false;
        // Only the heading and the destination are typed here, without askForReport, because the
        // next run starts at the report step and not at the response prompt from which a report is
        // normally requested.
        answer(h, {"Spring catalog test", destination});
        // Starting at this step skips the menu and the questions, so the session's figures stay as
        // the first run left them and the results screen gets no chance to set the mark again.
        EXPECT_FALSE(h.run(Step::RunReport));
        // The two destinations differ in wording here as well as in spacing: with orders entered,
        // the file writes "the initial response is" and the printer "initial response is".
        EXPECT_EQ(reportReceived(h, destination), goldenText(c, destination)) << destination;
    }
}

// The entry names are used as test names here too; they have to be unique only within this table,
// as the suite is a different one.
INSTANTIATE_TEST_SUITE_P(Analyses, MailingBreakevenBlock, ::testing::ValuesIn(breakevenBlockCases),
                         goldenName);

} // namespace
} // namespace responda::testing

namespace responda::testing {
namespace {

// Below the fulfillment cost, with no unpaids or returns: the file still writes the
// gross sales it holds and the paid orders, the printer goes straight to the totals.
TEST(MailingReportBelowFulfillment, OnlyTheFileWritesTheGrossSalesAndPaidOrders) {
    // Begins with the line end that follows "orders.", so the gross sales line has to come
    // directly after the orders line. 3 percent of 100,000 pieces is 3,000 orders, at $50 each
    // $150,000, and with nothing unpaid or returned all 3,000 are paid. The three line ends before
    // the totals close the paid orders line and leave two empty lines. The text stops before the
    // revenue, so the amounts in the totals are not checked here.
    const std::string grossSales =
        "\r\n Gross sales before unpaid and returns adjustments:      $150,000\r\n"
        " After deducting unpaids and returns,  the net number of paid orders\r\n"
        " is       3,000, netting a paid response of 3   percent.\r\n\r\n\r\n"
        " Total paid revenue:";
    // Both reports are kept until the loop is done, because the checks differ: index 0 is the
    // printer's report and 1 the file's, following the order of Destinations.
    std::string reports[2];
    for (std::size_t i = 0; i < 2; ++i) {
        ProgramHarness h;
        // The first eight answers are those of NoUnpaidsOrReturns, whose reports have no gross
        // sales line on either destination. The last three make the difference: Enter opens the
        // options menu, and choice 1 with 60 raises the fulfillment cost above the $50 price.
        answer(h, {"1", "450", "50", "", "7", "0", "0", "3", "", "1", "60"});
        askForReport(h, "Below", Destinations[i]);
        EXPECT_FALSE(h.run());
        // Fatal, unlike the check before it: if the answers did not bring the price below the
        // fulfillment cost, the reports would be about another case and the text checks would
        // mislead.
        ASSERT_TRUE(h.session.results.priceBelowFulfillment);
        reports[i] = reportReceived(h, Destinations[i]);
    }
    // Searches the whole printed report, so the line may not turn up anywhere in it. An empty
    // report would pass this check as well, which is why the next one asks for text that must be
    // there.
    EXPECT_EQ(reports[0].find("Gross sales"), std::string::npos) << reports[0];
    // The orders line, one empty line, then the totals: this also rules out the paid orders lines,
    // which the search for the gross sales would not notice.
    EXPECT_NE(reports[0].find("  orders.\r\n\r\n Total paid revenue:"), std::string::npos)
        << reports[0];
    // The orders line and the expected stretch are searched for as one piece, so nothing may stand
    // between them.
    EXPECT_NE(reports[1].find("  orders." + grossSales), std::string::npos) << reports[1];
}

// Every sale by card at 80 percent premium takes 40 dollars of each order's 38 of margin.
TEST(MailingBreakevenImpossible, ACardPremiumThatEatsTheMarginSaysSoOnBothDestinations) {
    // The rates are the built-in 2.5 and 11 percent, with which the Quick Check cases do reach
    // breakeven, so the card premium alone makes the difference. The text ends before the number
    // of orders: the printer writes 2,000 with less padding than the file, and stopping there lets
    // one string serve both destinations.
    const std::string impossible =
        "\r\n\r\n  With  2.50 percent unpaid, 11.00 returned, breakeven is impossible. \r\n"
        "  Keep more of your sales, increase your margin, or play the state lottery.\r\n\r\n"
        " An initial response of  2  percent pulls ";
    for (const std::string_view destination : Destinations) {
        ProgramHarness h;
        // Enter opens the options menu twice, as one choice is made per visit. Choice 13 sets the
        // share of card sales to 100 percent and choice 14 the premium to 80 percent; 80 percent
        // of the $50 price is the $40 that exceeds the $38 margin. The final 2 answers the
        // response prompt and gives the "2  percent pulls" searched for.
        answer(h, {"1", "450", "50", "", "13", "100", "", "14", "80", "2"});
        askForReport(h, "Cards", destination);
        EXPECT_FALSE(h.run());
        // Kept in a variable so that the failure message can show the full report; a failed search
        // by itself would only say that a position was not found.
        const std::string report = reportReceived(h, destination);
        // The search is for a part of the report, so the heading, the offer and the totals may
        // change without failing this test. The printer and the file have to agree on the wording
        // and spacing of this part.
        EXPECT_NE(report.find(impossible), std::string::npos) << destination << "\n" << report;
    }
}

} // namespace
} // namespace responda::testing
