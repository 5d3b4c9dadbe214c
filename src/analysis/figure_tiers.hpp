/*
 * Pairs bounds with print pictures so that a figure is printed in a width that suits its size. The
 * tables are plain constant data; pictureFor walks one from the front and printTiered prints
 * through the picture found, so a new kind of figure needs only a new table. Bounds must rise from
 * tier to tier, because the first match ends the walk.
 */
#pragma once

// Magnitude-tiered pictures: a figure takes the template of the first bound it does
// not exceed, so small numbers are not padded. The last tier of every table has no
// bound and serves every larger figure.

#include "console/line_sink.hpp"
#include "core/figure.hpp"

#include <limits>
#include <span>
#include <string_view>

namespace responda {

// The bound is inclusive and belongs to this tier: 999 still takes " ###", 1,000 the next one.
struct Tier {
    float bound;
    std::string_view picture;
};

// Infinity compares greater than or equal to every number, so the tier that carries it catches
// whatever the earlier bounds let through.
inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

// Negative figures lie below every bound in these tables and take the first picture; pass a loss
// as a positive amount to have it sized.
std::string_view pictureFor(std::span<const Tier> tiers, Figure value);
// The figure through the picture of its tier.
void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure value);
// A figure through the picture that another figure's tier picks.
void printTiered(LineSink& sink, std::span<const Tier> tiers, Figure chooser, Figure shown);

// Counts of pieces and orders.
inline constexpr Tier quantityTiers[] = {{999.0f, " ###"},
                                         {9999.0f, " #,###"},
                                         {99999.0f, " ##,###"},
                                         {999999.0f, " ###,###"},
                                         {Unbounded, " ##,###,###"}};
// Differs from quantityTiers only in the last picture, which is one digit narrower.
inline constexpr Tier orderCountTiers[] = {{999.0f, " ###"},
                                           {9999.0f, " #,###"},
                                           {99999.0f, " ##,###"},
                                           {999999.0f, " ###,###"},
                                           {Unbounded, " #,###,###"}};
// Two-digit counts have a tier of their own, padded with an extra space: 42 goes through "  ##"
// and keeps the width of " ###".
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
inline constexpr Tier mediaCostTiers[] = {{9999.0f, " $$#,###"},
                                          {99999.0f, " $$##,###"},
                                          {999999.0f, " $$###,###"},
                                          {Unbounded, " $$##,###,###"}};
// Figures with cents are bounded at the last cent: 99.995 lies above 99.99 and takes " $$###.##",
// which has room for 100.00.
inline constexpr Tier priceTiers[] = {
    {99.99f, " $$##.##"}, {999.99f, " $$###.##"}, {Unbounded, " $$#,###.##"}};
inline constexpr Tier fulfillmentCostTiers[] = {{99.99f, " $$##.##"}, {Unbounded, " $$###.##"}};
inline constexpr Tier marginTiers[] = {
    {99.99f, " $$##.##"}, {999.99f, " $$###.##"}, {Unbounded, " $$#,###.##"}};
inline constexpr Tier breakevenRevenueTiers[] = {
    {99999.0f, " $$##,###"}, {999999.0f, " $$###,###"}, {Unbounded, " $$###,###,###"}};
inline constexpr Tier grossSalesTiers[] = {{99999.0f, " $$##,###"},
                                           {999999.0f, " $$###,###"},
                                           {9999999.0f, " $$#,###,###"},
                                           {Unbounded, " $$###,###,###"}};
inline constexpr Tier paidRevenueTiers[] = {{9999.0f, " $$#,###"},
                                            {99999.0f, " $$##,###"},
                                            {999999.0f, " $$###,###"},
                                            {9999999.0f, " $$#,###,###"},
                                            {Unbounded, " $$###,###,###"}};
// There is no separate tier for five digits: 50,000 takes " $$###,###".
inline constexpr Tier totalCostTiers[] = {
    {9999.0f, " $$#,###"}, {999999.0f, " $$###,###"}, {Unbounded, " $$##,###,###"}};
inline constexpr Tier profitTiers[] = {{99999.0f, " $$##,###"}, {Unbounded, " $$##,###,###"}};
// The parentheses stand for the minus sign, so the amount itself is expected positive: 12,500
// takes " ($$##,### )".
inline constexpr Tier lossTiers[] = {{9999.0f, "($$#,### )"},
                                     {99999.0f, " ($$##,### )"},
                                     {999999.0f, " ($$###,### )"},
                                     {Unbounded, " ($$##,###,### )"}};

} // namespace responda
