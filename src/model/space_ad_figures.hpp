#pragma once

// The figures only the space ad uses, kept in the session beside the shared mailing
// figures it otherwise works on: an ad is a mailing of 100000 pieces whose media cost is the cost
// of space, and a number of orders is a response of orders / 1000 percent.

#include "core/figure.hpp"

namespace responda {

// Reorder analysis of the ad's paid customers; meaningful only after it has run, and
// left alone by the main menu's reset.
struct ReorderFigures {
    Figure reorderDollars;
    Figure reorderProfit;
    Figure averageReorder;
    Figure lifetimeProfit;
    Figure lifetimeProfitPerCustomer;
    Figure reorderNet; // the remaining loss, or the lifetime profit
    Figure reorderNetPerCustomer;
    Figure reorderBreakevenSales; // set only while the loss is not covered

    bool operator==(const ReorderFigures&) const = default;
};

struct SpaceAdFigures {
    bool inquiryAdFlag = false; // the ad seeks inquiries instead of sales
    Figure spaceCostAnswerValue{};
    Figure enteredResponsePct{}; // the last number of orders typed, as a response; 0: none
    Figure breakevenOrdersShown{}, breakevenRemainder{};
    Figure initialOrdersShown{}, ordersRemainder{};
    Figure followUpCostPerThousand{}, followUpPrice{}, carriedProfit{};
    ReorderFigures reorder{};

    bool operator==(const SpaceAdFigures&) const = default;
};

// Every figure to 0, and a priced ad, but the reorder figures.
void resetSpaceAdFigures(SpaceAdFigures& s);

} // namespace responda
