#pragma once

// The eleven defaults as command-line options, in the order the questionnaire asks them.

#include "offer_cli/offer_options.hpp"

#include <array>

namespace responda {

enum class OverrideKind { Rate, Money, FulfillmentPct };

struct OverrideOption {
    const char* name;     // "--unpaid-pct"
    const char* tidyName; // the field's name in long-form output: "unpaid_pct"
    Figure DefaultValues::*field;
    OverrideKind kind;
    // The four that no figure of either analysis depends on are refused.
    bool used;
};

inline constexpr std::array<OverrideOption, 11> overrideOptions{{
    {"--margin-pct", "margin_pct", &DefaultValues::profitMarginPct, OverrideKind::Rate, false},
    {"--unpaid-pct", "unpaid_pct", &DefaultValues::unpaidPct, OverrideKind::Rate, true},
    {"--return-cost", "return_cost", &DefaultValues::returnCostPerOrder, OverrideKind::Money, true},
    {"--fulfillment-pct", "fulfillment_pct", &DefaultValues::fulfillmentPctOfPrice,
     OverrideKind::FulfillmentPct, true},
    {"--mail-cost", "mail_cost", &DefaultValues::mailCostPerThousand, OverrideKind::Money, false},
    {"--fulfillment-cost", "fulfillment_cost", &DefaultValues::fulfillmentCostPerOrder,
     OverrideKind::Money, false},
    {"--collect-cost", "collect_cost", &DefaultValues::collectCostPerUnpaid, OverrideKind::Money,
     true},
    {"--return-pct", "return_pct", &DefaultValues::returnPct, OverrideKind::Rate, true},
    {"--average-order", "average_order", &DefaultValues::averageOrder, OverrideKind::Money, false},
    {"--card-sales-pct", "card_sales_pct", &DefaultValues::creditCardSalesPct, OverrideKind::Rate,
     true},
    {"--card-premium-pct", "card_premium_pct", &DefaultValues::creditCardPremiumPct,
     OverrideKind::Rate, true},
}};

// Whether a figure of the analysis depends on the default: a space ad has unpaid and
// return rates of its own.
bool readBy(const OverrideOption& option, OfferAnalysis analysis);

// Throws UsageError when the two rates leave no order paid.
void requireSomeOrdersPaid(float unpaidPct, float returnPct);

} // namespace responda
