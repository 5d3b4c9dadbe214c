#pragma once

// The templates of the space ad report that are not those of the ad's results screen.

#include "report/tiered_figure.hpp"
#include "spacead/space_ad_tiers.hpp"

namespace responda::space_ad_report {

// The orders to break even after a wording with rates, chosen by breakevenOrders.
inline constexpr Tier breakevenWithRates[] = {
    {999.0f, " ###"}, {9999.0f, " #,###"}, {Unbounded, " ##,###"}};

// The orders the ad pulls, chosen by initialOrders; the printer's widest has no blank
// after it.
inline constexpr Tier pullPrinter[] = {
    {999.0f, " ### "}, {9999.0f, " #,### "}, {99999.0f, " ##,### "}, {Unbounded, " ##,###,###"}};
inline constexpr DestinationTiers pull{pullPrinter, pullTiers};

inline constexpr Tier loss[] = {{9999.0f, " Total Loss: ( $$#,###.## )"},
                                {Unbounded, " Total Loss: ( $$###,###.## )"}};

} // namespace responda::space_ad_report
