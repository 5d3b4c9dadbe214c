/*
 * Holds the constant tables from which the mailing report picks a picture template by the size of
 * a figure. Each list defined here pairs rising upper limits with templates and ends in an
 * Unbounded entry, so a figure above the other limits still finds a template. A DestinationTiers
 * takes the printer's list first and the file's second; the writers pass it to writeTiered, or use
 * of(sink) to get one list for a shared line printer. Blanks and punctuation inside a template are
 * printed with the figure, so changing them moves whatever follows on the line.
 */
#pragma once

// The templates of the mailing report, by destination. Where the printer's tiers are
// those of the results screen they are shared; the file mostly takes one wide template.

#include "analysis/mailing_tiers.hpp"
#include "report/tiered_figure.hpp"

namespace responda::mailing_report {

// 25,000 pieces are above 999 and within 99,999, so they take " ##,###". There is no tier for four
// digits: 5,000 takes the same template and gets one more blank in front.
inline constexpr Tier quantityPrinter[] = {
    {999.0f, " ###"}, {99999.0f, " ##,###"}, {999999.0f, " ###,###"}, {Unbounded, " ##,###,###"}};
inline constexpr Tier quantityFile[] = {{Unbounded, " ##,###,###"}};
inline constexpr DestinationTiers quantity{quantityPrinter, quantityFile};

inline constexpr Tier costPerThousandFile[] = {{Unbounded, " $$#,###.##"}};
inline constexpr DestinationTiers costPerThousand{costPerThousandTiers, costPerThousandFile};

inline constexpr Tier mediaCostFile[] = {{Unbounded, " $$##,###,###"}};
inline constexpr DestinationTiers mediaCost{mediaCostTiers, mediaCostFile};

// The printer's sales per order ends in a comma, the file's does not.
inline constexpr Tier pricePrinter[] = {
    {99.99f, " $$##.##,"}, {999.99f, " $$###.##,"}, {Unbounded, " $$#,###.##,"}};
// The file has no tier of its own for three digits before the point: 150.00 goes straight to the
// widest template.
inline constexpr Tier priceFile[] = {{99.99f, " $$##.##"}, {Unbounded, " $$#,###.##"}};
inline constexpr DestinationTiers price{pricePrinter, priceFile};

// Both destinations use this one list, so it has no DestinationTiers and goes to printTiered as it
// stands.
inline constexpr Tier fulfillmentCost[] = {{99.99f, " $$##.##"}, {Unbounded, " $$#,###.##"}};

// The full stop that closes the margin's sentence is part of the template, so the caller must not
// write another.
inline constexpr Tier marginPrinter[] = {
    {99.99f, " $$##.##."}, {999.99f, " $$###.##."}, {Unbounded, " $$#,###.##."}};
inline constexpr Tier marginFile[] = {{99.99f, " $$##.##."}, {Unbounded, " $$#,###.##."}};
inline constexpr DestinationTiers margin{marginPrinter, marginFile};

inline constexpr Tier breakevenRevenueFile[] = {{Unbounded, " $$###,###,###"}};
inline constexpr DestinationTiers breakevenRevenue{breakevenRevenueTiers, breakevenRevenueFile};

// The smallest template already has room for four digits, so 250 orders are printed with three
// blanks in front.
inline constexpr Tier initialOrdersPrinter[] = {
    {9999.0f, " #,###"}, {99999.0f, " ##,###"}, {999999.0f, " ###,###"}, {Unbounded, " #,###,###"}};
inline constexpr Tier initialOrdersFile[] = {{Unbounded, " #,###,###"}};
inline constexpr DestinationTiers initialOrders{initialOrdersPrinter, initialOrdersFile};

inline constexpr Tier grossSalesFile[] = {{Unbounded, " $$###,###,###"}};
inline constexpr DestinationTiers grossSales{grossSalesTiers, grossSalesFile};

inline constexpr Tier paidOrdersPrinter[] = {{999.0f, " ###"},
                                             {9999.0f, " #,###"},
                                             {99999.0f, " ##,###"},
                                             {999999.0f, " ###,###"},
                                             {Unbounded, " ##,###,###"}};
inline constexpr Tier paidOrdersFile[] = {{Unbounded, " ##,###,###"}};
inline constexpr DestinationTiers paidOrders{paidOrdersPrinter, paidOrdersFile};

// The second blank in the first template keeps counts up to 99 as wide as three-digit ones, four
// columns each.
inline constexpr Tier returnedOrdersPrinter[] = {{99.0f, "  ##"},
                                                 {999.0f, " ###"},
                                                 {9999.0f, " #,###"},
                                                 {99999.0f, " ##,###"},
                                                 {Unbounded, " ###,###"}};
// Returned and unpaid orders share this list in the file, so a change here affects both.
inline constexpr Tier ordersFile[] = {{Unbounded, " ###,###"}};
inline constexpr DestinationTiers returnedOrders{returnedOrdersPrinter, ordersFile};

inline constexpr Tier unpaidOrdersPrinter[] = {
    {999.0f, " ###"}, {9999.0f, " #,###"}, {99999.0f, " ##,###"}, {Unbounded, " ###,###"}};
inline constexpr DestinationTiers unpaidOrders{unpaidOrdersPrinter, ordersFile};

inline constexpr Tier paidRevenueFile[] = {{Unbounded, " $$###,###,###"}};
inline constexpr DestinationTiers paidRevenue{paidRevenueTiers, paidRevenueFile};

inline constexpr Tier totalCostsFile[] = {{Unbounded, " $$##,###,###"}};
inline constexpr DestinationTiers totalCosts{totalCostTiers, totalCostsFile};

inline constexpr Tier profitFile[] = {{Unbounded, " $$##,###,###"}};
inline constexpr DestinationTiers profit{profitTiers, profitFile};

// With its brackets and inner blank this template takes 16 columns, against 13 for the file's
// profit.
inline constexpr Tier lossFile[] = {{Unbounded, " ($$##,###,### )"}};
inline constexpr DestinationTiers loss{lossTiers, lossFile};

} // namespace responda::mailing_report
