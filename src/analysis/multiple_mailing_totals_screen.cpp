/*
 * Writes the running totals of a multiple mailing on a cleared screen. The entry point places the
 * cursor and passes the console on as a plain LineSink, so the text itself sets no rows. Order
 * counts and paid amounts come from the multiple figures; quantity, response, gross sales and the
 * two rates come from the mailing. Both must be worked out beforehand, since nothing is calculated
 * here.
 */
#include "analysis/multiple_mailing_totals_screen.hpp"

#include "console/figure_tiers.hpp"

#include <span>

namespace responda {

namespace {

// Each table runs from the smallest limit up and ends in Unbounded, so a figure of any size finds
// a picture: 250,000 pieces take the first, 1,500,000 the second.
constexpr Tier piecesTiers[] = {{999999.0f, " ###,###"}, {Unbounded, "###,###,###"}};
constexpr Tier ordersTiers[] = {{99999.0f, " ##,###"}, {Unbounded, " ###,###"}};
constexpr Tier paidOrdersTiers[] = {
    {9999.0f, "   #,###"}, {99999.0f, "   ##,###"}, {Unbounded, "   #,###,###"}};
constexpr Tier amountPaidTiers[] = {{999999.0f, " $$###,###"}, {Unbounded, " $$###,###,###"}};

// Returned and unpaid dollars, as shares of the gross sales.
void printBadDollarShares(LineSink& sink, const LargeMailing& m) {
    // Only two zero rates drop the block; a return rate of 0 beside an unpaid rate of 5 still
    // prints both sentences.
    if (m.unpaidRatePct == 0 && m.returnRatePct == 0) {
        return;
    }
    sink.endLine();
    sink.print("   ");
    sink.printPlain(m.returnRatePct);
    sink.printLine(" percent of the orders have been returned.");
    sink.endLine();
    sink.print("   ");
    sink.printPlain(m.unpaidRatePct);
    sink.printLine(" percent of the gross sales remains unpaid.");
}

void printMailingTotals(LineSink& sink, const MailingTotals& totals) {
    const MultipleMailingFigures& mm = totals.multiple;
    const LargeMailing& m = totals.mailing;
    sink.print(" You have mailed to ");
    printTiered(sink, piecesTiers, m.quantityMailed);
    sink.print(" people, and received ");
    printTiered(sink, ordersTiers, mm.mmTotalOrders);
    sink.printLine("  orders.");
    sink.endLine();

    printTiered(sink, paidOrdersTiers, mm.mmTotalPaidOrders);
    sink.printLine("  of those orders have been paid.");
    sink.endLine();

    sink.print("   Total dollar amount paid so far:  ");
    printTiered(sink, amountPaidTiers, mm.mmTotalAmountPaid);
    sink.endLine();

    sink.endLine();
    sink.print("   Overall response to these mailings so far: ");
    sink.printPlain(m.typedResponsePct);
    sink.printLine("  percent.");
    sink.endLine();
    sink.print("   ");
    sink.printPlain(mm.mmPaidOrdersPct);
    sink.printLine(" percent of the orders have been paid.");

    sink.endLine();
    sink.print("   Total gross sales is:   ");
    sink.printPicture(" $$##,###,###", m.grossSales);
    sink.endLine();

    printBadDollarShares(sink, m);
}

} // namespace

void showMailingTotals(Console& console, const MailingTotals& totals) {
    console.clear();
    console.locate(4, 2);
    printMailingTotals(console, totals);
}

} // namespace responda
