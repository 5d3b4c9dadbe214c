#include "analysis/multiple_mailing_totals_screen.hpp"

#include "analysis/figure_tiers.hpp"
#include "model/codes.hpp"

#include <span>

namespace responda {

namespace {

constexpr Tier piecesTiers[] = {{999999.0f, " ###,###"}, {Unbounded, "###,###,###"}};
constexpr Tier ordersTiers[] = {{99999.0f, " ##,###"}, {Unbounded, " ###,###"}};
constexpr Tier paidOrdersTiers[] = {
    {9999.0f, "   #,###"}, {99999.0f, "   ##,###"}, {Unbounded, "   #,###,###"}};
constexpr Tier amountPaidTiers[] = {{999999.0f, " $$###,###"}, {Unbounded, " $$###,###,###"}};

// Returned and unpaid dollars, as shares of the gross sales.
void printBadDollarShares(Console& console, const MailingAnalysis& m) {
    if (m.unpaidRatePct == 0 && m.returnRatePct == 0) {
        return;
    }
    console.endLine();
    console.print("   ");
    console.printPlain(m.returnRatePct);
    console.printLine(" percent of the orders have been returned.");
    console.endLine();
    console.print("   ");
    console.printPlain(m.unpaidRatePct);
    console.printLine(" percent of the gross sales remains unpaid.");
}

// The totals so far become the totals of the mailings before the next one.
void carryTotals(MailingAnalysis& m) {
    MultipleMailingFigures& mm = m.multiple;
    mm.mmPrevPieces = m.quantityMailed;
    mm.mmPrevOrders = mm.mmTotalOrders;
    mm.mmPrevPaidOrders = mm.mmTotalPaidOrders;
    mm.mmPrevAmountPaid = mm.mmTotalAmountPaid;
    m.paidRatePct = mm.mmPaidOrdersPct * 100;
}

} // namespace

void showMailingTotals(Console& console, MailingAnalysis& m) {
    MultipleMailingFigures& mm = m.multiple;
    console.clear();
    console.locate(4, 2);
    console.print(" You have mailed to ");
    printTiered(console, piecesTiers, m.quantityMailed);
    console.print(" people, and received ");
    printTiered(console, ordersTiers, mm.mmTotalOrders);
    console.printLine("  orders.");
    console.endLine();

    printTiered(console, paidOrdersTiers, mm.mmTotalPaidOrders);
    console.printLine("  of those orders have been paid.");
    console.endLine();

    console.print("   Total dollar amount paid so far:  ");
    printTiered(console, amountPaidTiers, mm.mmTotalAmountPaid);
    console.endLine();

    // Only a basis of exactly 1 shows the paid dollars in place of the paid orders.
    if (m.entryBasis == EntryBasis::PercentResponse) {
        mm.mmPaidOrdersPct = m.paidDollarPct;
    }
    console.endLine();
    console.print("   Overall response to these mailings so far: ");
    console.printPlain(m.typedResponsePct);
    console.printLine("  percent.");
    console.endLine();
    console.print("   ");
    console.printPlain(mm.mmPaidOrdersPct);
    console.printLine(" percent of the orders have been paid.");

    mm.mmPaidOrdersPct = mm.mmPaidOrdersPct / 100;
    mm.mmPrevGrossSales = m.grossSales;

    console.endLine();
    console.print("   Total gross sales is:   ");
    console.printPicture(" $$##,###,###", m.grossSales);
    console.endLine();

    printBadDollarShares(console, m);
    carryTotals(m);
}

} // namespace responda
