#include "engine/offer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace responda {
namespace {

// As on the screens: nothing to analyse without a mailing, the list ending at the first
// mailing of no pieces, or without a cost.
TEST(MultipleMailingOffer, NoneWithoutAMailingThatCostsSomething) {
    const BusinessDefaults d{};
    const MailingOfTheTotals free{
        .pieces = 1000, .orders = 40, .paidOrders = 40, .amountPaid = 800};
    const MailingOfTheTotals none{};
    const MailingOfTheTotals costly{
        .pieces = 1000, .costPerThousand = 300, .orders = 40, .paidOrders = 40, .amountPaid = 800};
    const std::vector<std::vector<MailingOfTheTotals>> lists = {{}, {free}, {none, costly}};
    for (const auto& mailings : lists) {
        EXPECT_FALSE(multipleMailingOffer(d, EntryBasis::NumberOfOrders, mailings));
    }
    const std::optional<JudgedOffer> judged =
        multipleMailingOffer(d, EntryBasis::NumberOfOrders, std::vector{costly, none, costly});
    ASSERT_TRUE(judged);
    EXPECT_EQ(judged->offer.quantityMailed.value(), 1000.0f);
    EXPECT_EQ(judged->responsePct, 4.0f);
    EXPECT_FALSE(judged->keptGrossSales);
}

} // namespace
} // namespace responda
