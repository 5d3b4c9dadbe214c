/*
 * Holds the picture tables, one per kind of figure, that a caller hands to printTiered together
 * with the value. Nothing is computed here; a table only decides how wide a figure is printed. The
 * tables stay separate even where their rows agree, so one figure's layout can be changed without
 * moving another's. In each table the bounds rise and the last is Unbounded.
 */
#pragma once

// The tiers of the figures the mailing results show, on the screen and in the report.

#include "console/figure_tiers.hpp"

namespace responda {

// Counts of pieces and orders.
inline constexpr Tier quantityTiers[] = {{999.0f, " ###"},
                                         {9999.0f, " #,###"},
                                         {99999.0f, " ##,###"},
                                         {999999.0f, " ###,###"},
                                         {Unbounded, " ##,###,###"}};
// Seven digits at most, where quantityTiers ends with eight.
inline constexpr Tier orderCountTiers[] = {{999.0f, " ###"},
                                           {9999.0f, " #,###"},
                                           {99999.0f, " ##,###"},
                                           {999999.0f, " ###,###"},
                                           {Unbounded, " #,###,###"}};
// Below 100 the picture has two leading spaces, so 7 or 42 takes the same four columns as 420.
inline constexpr Tier paidOrderTiers[] = {{99.0f, "  ##"},         {999.0f, " ###"},
                                          {9999.0f, " #,###"},     {99999.0f, " ##,###"},
                                          {999999.0f, " ###,###"}, {Unbounded, " ##,###,###"}};
inline constexpr Tier returnedOrderTiers[] = {{99.0f, "  ##"},         {999.0f, " ###"},
                                              {9999.0f, " #,###"},     {99999.0f, " ##,###"},
                                              {999999.0f, " ###,###"}, {Unbounded, " #,###,###"}};
inline constexpr Tier unpaidOrderTiers[] = {{99.0f, "  ##"},
                                            {999.0f, " ###"},
                                            {9999.0f, " #,###"},
                                            {99999.0f, " ##,###"},
                                            {Unbounded, " ###,###"}};

// Dollar figures.
inline constexpr Tier costPerThousandTiers[] = {{999.0f, " $$###.##"}, {Unbounded, " $$#,###.##"}};
// Whole dollars, so a fraction above a bound moves up: 9,999.50 takes " $$##,###" and can round to
// 10,000.
inline constexpr Tier mediaCostTiers[] = {{9999.0f, " $$#,###"},
                                          {99999.0f, " $$##,###"},
                                          {999999.0f, " $$###,###"},
                                          {Unbounded, " $$##,###,###"}};
inline constexpr Tier priceTiers[] = {
    {99.99f, " $$##.##"}, {999.99f, " $$###.##"}, {Unbounded, " $$#,###.##"}};
// Has no four-digit tier: everything above 99.99 shares one picture.
inline constexpr Tier fulfillmentCostTiers[] = {{99.99f, " $$##.##"}, {Unbounded, " $$###.##"}};
inline constexpr Tier marginTiers[] = {
    {99.99f, " $$##.##"}, {999.99f, " $$###.##"}, {Unbounded, " $$#,###.##"}};
// Starts at five digits: 800 and 80,000 both go through " $$##,###".
inline constexpr Tier breakevenRevenueTiers[] = {
    {99999.0f, " $$##,###"}, {999999.0f, " $$###,###"}, {Unbounded, " $$###,###,###"}};
inline constexpr Tier grossSalesTiers[] = {{99999.0f, " $$##,###"},
                                           {999999.0f, " $$###,###"},
                                           {9999999.0f, " $$#,###,###"},
                                           {Unbounded, " $$###,###,###"}};
// The finite bounds are whole numbers below 16,777,216, which float holds exactly; 9,999,999 is
// the largest.
inline constexpr Tier paidRevenueTiers[] = {{9999.0f, " $$#,###"},
                                            {99999.0f, " $$##,###"},
                                            {999999.0f, " $$###,###"},
                                            {9999999.0f, " $$#,###,###"},
                                            {Unbounded, " $$###,###,###"}};
inline constexpr Tier totalCostTiers[] = {
    {9999.0f, " $$#,###"}, {999999.0f, " $$###,###"}, {Unbounded, " $$##,###,###"}};
// Jumps from five digits to eight: 250,000 already takes " $$##,###,###".
inline constexpr Tier profitTiers[] = {{99999.0f, " $$##,###"}, {Unbounded, " $$##,###,###"}};
// The first picture has no leading space, unlike the others, so a loss of 5,000 starts one column
// further left than one of 50,000.
inline constexpr Tier lossTiers[] = {{9999.0f, "($$#,### )"},
                                     {99999.0f, " ($$##,### )"},
                                     {999999.0f, " ($$###,### )"},
                                     {Unbounded, " ($$##,###,### )"}};

} // namespace responda
