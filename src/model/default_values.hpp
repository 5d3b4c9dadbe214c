#pragma once

// The eleven business defaults as the questionnaire takes them and RSP.INI stores
// them: percents and dollars as typed. The analyses read them normalised
// (BusinessDefaults).

#include "core/figure.hpp"

namespace responda {

struct DefaultValues {
    Figure profitMarginPct;
    Figure fulfillmentPctOfPrice;
    Figure fulfillmentCostPerOrder;
    Figure returnPct;
    Figure returnCostPerOrder;
    Figure unpaidPct;
    Figure mailCostPerThousand;
    Figure averageOrder;
    Figure collectCostPerUnpaid;
    Figure creditCardSalesPct;
    Figure creditCardPremiumPct;
};

} // namespace responda
