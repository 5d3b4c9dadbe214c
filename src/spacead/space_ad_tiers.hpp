#pragma once

// The magnitude-tiered pictures of the space ad's screens, as data a report of the ad
// can share. Each table is tested against the figure its comment names, which is not
// always the figure printed through it.

#include "console/figure_tiers.hpp"

namespace responda {

// First screen: the fulfillment and margin pair, both chosen by the selling price.
inline constexpr Tier firstScreenFulfillmentTiers[] = {
    {999.0f, " Fulfillment cost: $$###.##"}, {Unbounded, " Fulfillment cost: $$##,###.##"}};
inline constexpr Tier firstScreenMarginTiers[] = {
    {999.0f, "          Margin per order: $$###.##"},
    {Unbounded, "              Margin per order: $$##,###.##"}};

// The cost of space on the results screen.
inline constexpr Tier spaceCostTiers[] = {
    {999.0f, " $$###"}, {9999.0f, " $$#,###"}, {99999.0f, " $$##,###"}, {Unbounded, " $$###,###"}};
inline constexpr Tier resultsFulfillmentTiers[] = {{999.99f, "  Fulfillment cost: $$###.##"},
                                                   {Unbounded, "  Fulfillment cost: $$##,###.##"}};

// The orders to break even, chosen by breakevenOrders: in the sentence without unpaids
// or returns, and in the wordings with them.
inline constexpr Tier breakevenSentenceTiers[] = {
    {999.0f, " ### "}, {9999.0f, " #,### "}, {Unbounded, " ###,### "}};
inline constexpr Tier breakevenWithRatesTiers[] = {
    {999.0f, " ### "}, {9999.0f, " #,###"}, {Unbounded, " ###,###"}};
// The paid orders to break even, chosen by breakevenPaidOrders.
inline constexpr Tier breakevenPaidTiers[] = {{999.0f, " to net the  ###"},
                                              {9999.0f, " to net the  #,###"},
                                              {Unbounded, " to net the ###,###"}};

// The orders the ad pulls, chosen by initialOrders: evaluated at the breakeven
// response, and at any other response.
inline constexpr Tier pullAtBreakevenTiers[] = {{9999.0f, "#,###"}, {Unbounded, "###,###"}};
inline constexpr Tier pullTiers[] = {
    {999.0f, " ### "}, {9999.0f, " #,### "}, {99999.0f, " ##,### "}, {Unbounded, " ##,###,### "}};

// The returned and the unpaid orders, both chosen by returnedOrders.
inline constexpr Tier returnedTiers[] = {{9999.0f, " #,###"}, {Unbounded, " ###,###"}};
inline constexpr Tier unpaidTiers[] = {{9999.0f, " orders are returned for refund and #,###"},
                                       {Unbounded, " orders are returned for refund and ##,###"}};

// Revenue and costs, both chosen by paidRevenue.
inline constexpr Tier revenueAndCostTiers[] = {{99999.0f, "$$##,###.##"},
                                               {Unbounded, "$$#,###,###.##"}};
inline constexpr Tier adProfitTiers[] = {{99999.0f, " $$##,###.##"},
                                         {Unbounded, " $$##,###,###.##"}};
// The size of a loss.
inline constexpr Tier adLossTiers[] = {{9999.0f, "  Total Loss: ( $$#,###.## )"},
                                       {Unbounded, "  Total Loss: ( $$###,###.## )"}};
inline constexpr Tier mediaCostPerOrderTiers[] = {
    {99.99f, "$$##.##"}, {999.99f, "$$###.##"}, {Unbounded, "$$#,###.##"}};

// Reorder income and its profit, both chosen by reorderDollars.
inline constexpr Tier reorderAmountTiers[] = {
    {99999.0f, "$$##,###"}, {999999.0f, " $$###,###"}, {Unbounded, " $$##,###,###"}};

} // namespace responda
