// The entry points of engine/offer.hpp against the screens, here because it drives the
// program: the same entries typed in and built as an offer give the same figures to the
// bit. The engine's own tests of them are in tests/engine.

#include "engine/computation.hpp"
#include "engine/offer.hpp"
#include "engine/solver.hpp"
#include "support/program_harness.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace responda::testing {
namespace {

// One analysis described twice: the answers that bring it up on the screens, and the offer with
// its response percent that the engine is given. The test holds the two sets of figures against
// each other, so a change to a number in one half needs the same change in the other.
struct EntryCase {
    std::string name;
    std::vector<std::string_view> answers; // from the main menu to the figures shown
    Offer offer;
    float responsePct;
    // When empty, the gross sales compared are those evaluateOffer returns. The default lets the
    // Quick Check and space ad cases leave this last member out of their braces.
    std::optional<float> keptGrossSales = std::nullopt;
};

// Used for the analyses whose response percent is not typed but worked out from the entries. It is
// taken from the same JudgedOffer as the offer, so the test checks the engine's derived response
// against the session's as well.
EntryCase judgedCase(std::string name, std::vector<std::string_view> answers,
                     const JudgedOffer& judged) {
    return {std::move(name), std::move(answers), judged.offer, judged.responsePct,
            judged.keptGrossSales};
}

// A mailing of Multiple Mailing on the number basis: pieces, cost per thousand, orders,
// paid orders, returned orders, amount paid.
MailingOfTheTotals byNumbers(float pieces, float cpt, float orders, float paid, float returned,
                             float amount) {
    return {.pieces = pieces,
            .costPerThousand = cpt,
            .orders = orders,
            .paidOrders = paid,
            .returnedOrders = returned,
            .amountPaid = amount};
}

// On the percent basis: pieces, cost per thousand, response, returned and unpaid percents
// of the dollars, amount paid.
MailingOfTheTotals byPercents(float pieces, float cpt, float response, float returned, float unpaid,
                              float amount) {
    // The parameters follow the order in which the answers are typed, so 1000, 400, 5, 10, 10, 800
    // reads the same in both halves of a case. The order counts are left at their defaults.
    return {.pieces = pieces,
            .costPerThousand = cpt,
            .responsePct = response,
            .returnPct = returned,
            .unpaidPct = unpaid,
            .amountPaid = amount};
}

JudgedOffer multipleMailing(const BusinessDefaults& d, EntryBasis basis,
                            const std::vector<MailingOfTheTotals>& mailings) {
    // An ASSERT cannot be used in a function that returns a value, so an offer the engine refuses
    // is recorded as a failure and a default JudgedOffer takes its place. The table of cases can
    // still be built.
    const std::optional<JudgedOffer> judged = multipleMailingOffer(d, basis, mailings);
    EXPECT_TRUE(judged.has_value());
    return judged.value_or(JudgedOffer{});
}

// The defaults the harness starts from, normalised as the program normalises them.
BusinessDefaults harnessDefaults() {
    ProgramHarness h;
    h.keys.line("7");
    h.run();
    return h.session.defaults;
}

bool showsTheGeneralError(const ProgramHarness& h) {
    for (int row = 1; row <= ScreenModel::Rows; ++row) {
        if (h.row(row).find("illogical") != std::string::npos) {
            return true;
        }
    }
    return false;
}

void expectSameEvaluation(const Evaluation& e, const AnalysisResults& results) {
    const std::vector<std::pair<const char*, std::pair<Figure, Figure>>> figures = {
        {"initialOrders", {e.initialOrders, results.evaluation.initialOrders}},
        {"unpaidOrders", {e.unpaidOrders, results.evaluation.unpaidOrders}},
        {"returnedOrders", {e.returnedOrders, results.evaluation.returnedOrders}},
        {"paidOrders", {e.paidOrders, results.evaluation.paidOrders}},
        {"paidRevenue", {e.paidRevenue, results.evaluation.paidRevenue}},
        {"cardPremiumTotal", {e.cardPremiumTotal, results.evaluation.cardPremiumTotal}},
        {"totalCosts", {e.totalCosts, results.evaluation.totalCosts}},
        {"netProfit", {e.netProfit, results.evaluation.netProfit}},
        {"profitPerPiece", {e.profitPerPiece, results.evaluation.profitPerPiece}},
        {"profitPerPaidOrder", {e.profitPerPaidOrder, results.evaluation.profitPerPaidOrder}},
        {"paidResponsePct", {e.paidResponsePct, results.evaluation.paidResponsePct}},
        {"mediaCostPerOrder", {e.mediaCostPerOrder, results.evaluation.mediaCostPerOrder}},
        {"mediaCostPerPaidOrder",
         {e.mediaCostPerPaidOrder, results.evaluation.mediaCostPerPaidOrder}},
        {"roiPct", {e.roiPct, results.evaluation.roiPct}},
        {"grossSales", {e.grossSales, results.evaluation.grossSales}},
    };
    for (const auto& [name, values] : figures) {
        // No tolerance: the two sides must have come through equivalent arithmetic, since a
        // rounding difference in the last place fails here. EXPECT lets the other figures be
        // reported too.
        EXPECT_EQ(values.first.value(), values.second.value()) << name;
    }
}

TEST(OfferMatchesScreens, ForEveryAnalysisToTheBit) {
    const BusinessDefaults d = harnessDefaults();
    // With a share of 0 the card premium would be 0 on both sides, and cardPremiumTotal would
    // agree even if the two worked it out differently.
    ASSERT_GT(d.cardSalesShare.value(), 0.0f) << "the card premium must play a part";
    // The first answer picks the analysis; an empty answer in place of the response leads to a
    // change of one entry by number. In 450, 50, empty, 4, 20000, empty, 1, 20, 2 the pieces
    // become 20000 and the fulfillment cost is held at 20 before the last 2 answers the response.
    // The plain space ad case gives its response as 0.1f, which ties 100 orders to a fixed number
    // and not to spaceAdResponseForOrders.
    const std::vector<EntryCase> cases = {
        {"Quick Check", {"1", "450", "50", "2"}, quickCheckOffer(d, 450, 50), 2},
        {"Quick Check at an odd price and response",
         {"1", "377.7", "41.99", "3.33"},
         quickCheckOffer(d, 377.7f, 41.99f),
         3.33f},
        {"Quick Check with a price not above the fulfillment cost",
         {"1", "450", "-10", "2"},
         quickCheckOffer(d, 450, -10),
         2},
        {"Quick Check of 20,000 pieces, the fulfillment then held at 20 dollars",
         {"1", "450", "50", "", "4", "20000", "", "1", "20", "2"},
         quickCheckOffer(d, {.costPerThousand = 450,
                             .sellingPrice = 50,
                             .pieces = 20000,
                             .heldFulfillmentCost = 20}),
         2},
        {"Quick Check of 250,000 pieces, solved again",
         {"1", "377.7", "41.99", "", "4", "250000", "", "3", "377.7", "3.33"},
         quickCheckOffer(d, {.costPerThousand = 377.7f,
                             .sellingPrice = 41.99f,
                             .pieces = 250000,
                             .heldFulfillmentCost = std::nullopt}),
         3.33f},
        {"Quick Check with the fulfillment held above the price",
         {"1", "450", "50", "", "1", "60", "2"},
         quickCheckOffer(d,
                         {.costPerThousand = 450, .sellingPrice = 50, .heldFulfillmentCost = 60}),
         2},
        {"space ad", {"3", "1250", "50", "100"}, spaceAdOffer(d, 1250, 50, 0, 0), 0.1f},
        {"space ad with rates",
         {"3", "1250", "50", "", "5", "10", "", "6", "5", "137"},
         spaceAdOffer(d, 1250, 50, 10, 5),
         spaceAdResponseForOrders(137)},
        {"space ad with the fulfillment held at 20 dollars",
         {"3", "1250", "50", "", "1", "20", "100"},
         withHeldFulfillmentCost(spaceAdOffer(d, 1250, 50, 0, 0), d, 20),
         spaceAdResponseForOrders(100)},
        {"space ad with a price not above the fulfillment cost",
         {"3", "1250", "-10", "100"},
         spaceAdOffer(d, 1250, -10, 0, 0),
         spaceAdResponseForOrders(100)},
        judgedCase("Catalog Cash", {"2", "1000", "450", "40", "1000", "850", "50"},
                   catalogCashOffer(d, {1000, 450, 40, 1000, 850, 50})),
        judgedCase("Catalog Cash of odd figures",
                   {"2", "7777", "377.7", "131", "4321.5", "3999", "12.25"},
                   catalogCashOffer(d, {7777, 377.7f, 131, 4321.5f, 3999, 12.25f})),
        judgedCase(
            "Multiple Mailing of one mailing by numbers",
            {"4", "2", "1000", "300", "40", "30", "2", "600", "", "1"},
            multipleMailing(d, EntryBasis::NumberOfOrders, {byNumbers(1000, 300, 40, 30, 2, 600)})),
        judgedCase("Multiple Mailing of two mailings by numbers, the second all paid",
                   {"4", "2", "1000", "300", "40", "30", "2", "600", "800", "250", "50", "50",
                    "600", "", "1"},
                   multipleMailing(d, EntryBasis::NumberOfOrders,
                                   {byNumbers(1000, 300, 40, 30, 2, 600),
                                    byNumbers(800, 250, 50, 50, 0, 600)})),
        judgedCase("Multiple Mailing of two mailings by numbers, no returns",
                   {"4", "2", "800", "250", "40", "30", "0", "600", "900", "350", "45", "40", "0",
                    "700", "", "1"},
                   multipleMailing(
                       d, EntryBasis::NumberOfOrders,
                       {byNumbers(800, 250, 40, 30, 0, 600), byNumbers(900, 350, 45, 40, 0, 700)})),
        judgedCase("Multiple Mailing of two mailings by percents",
                   {"4", "1", "1000", "400", "5", "10", "10", "800", "2000", "300", "2", "0", "50",
                    "1000", "", "1"},
                   multipleMailing(d, EntryBasis::PercentResponse,
                                   {byPercents(1000, 400, 5, 10, 10, 800),
                                    byPercents(2000, 300, 2, 0, 50, 1000)})),
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHarness h;
        queueAnswers(h.keys, c.answers);
        h.run();
        const AnalysisResults& results = h.session.results;
        // An ASSERT leaves the whole test, cases still to come included: with the error screen up,
        // the session's figures are not a finished analysis to compare.
        ASSERT_FALSE(showsTheGeneralError(h));

        const Breakeven b = solveOffer(c.offer);
        EXPECT_EQ(b.outcome, breakevenCaseOf(results));
        // With a price not above the fulfillment cost, as in the case holding 60 against a price
        // of 50, only the outcome is compared and the breakeven figures are passed over. The
        // evaluation further down is still compared, as it takes just the offer and a response.
        if (b.outcome != BreakevenCase::PriceNotAboveFulfillment) {
            EXPECT_EQ(b.responsePct.value(), results.breakeven.responsePct.value());
            EXPECT_EQ(b.paidRevenue.value(), results.breakeven.paidRevenue.value());
            EXPECT_EQ(b.totalCosts.value(), results.breakeven.totalCosts.value());
        }
        if (c.offer.kind == OfferKind::SpaceAd) {
            // Space ads state the breakeven as orders too. The session keeps the number as
            // displayed, so it is held against the engine's displayed form and not against the
            // response percent.
            EXPECT_EQ(spaceAdBreakevenOrdersShown(b).value(),
                      h.session.spaceAd.breakevenOrdersShown.value());
        }
        EXPECT_EQ(c.responsePct, results.responsePct.value());
        Evaluation e = evaluateOffer(c.offer, c.responsePct);
        if (c.keptGrossSales) {
            // Only the gross sales are replaced, where the judged offer brought its own; the other
            // figures stay as evaluateOffer gave them.
            e.grossSales = *c.keptGrossSales;
        }
        expectSameEvaluation(e, results);
    }
}

// Every order unpaid or returned leaves no paid order: the screens give up on the
// figures as soon as the ad is evaluated at its breakeven, and the engine fails that one
// call, the next call going on as ever.
TEST(OfferMatchesScreens, AFailingEvaluationFailsOnlyItsOwnCall) {
    ProgramHarness h;
    // Choice 7 takes both rates in one go, and 60 + 40 makes 100 percent of the orders lost.
    queueAnswers(h.keys, {"3", "1250", "50", "", "7", "60", "40"});
    h.run();
    EXPECT_TRUE(showsTheGeneralError(h));

    const BusinessDefaults d = harnessDefaults();
    const Offer allLost = spaceAdOffer(d, 1250, 50, 60, 40);
    // Solving does not throw: it reports Impossible, and the session agrees. The exception belongs
    // to evaluating the offer.
    EXPECT_EQ(solveOffer(allLost).outcome, BreakevenCase::Impossible);
    EXPECT_TRUE(h.session.results.breakeven.impossible);
    const Offer sound = spaceAdOffer(d, 1250, 50, 10, 5);
    // Two rounds, so the failing call is also made after a good one, and the good one after two
    // failures.
    for (int call = 0; call < 2; ++call) {
        try {
            evaluateOffer(allLost, h.session.results.responsePct.value());
            ADD_FAILURE() << "no calculation failure";
        } catch (const CalculationFailure& failure) {
            EXPECT_EQ(failure.kind(), CalculationFailure::Kind::DivisionByZero);
        }
        // Of 100 orders, 10 percent and 5 percent are lost: 100 - 10 - 5 = 85.
        EXPECT_EQ(evaluateOffer(sound, spaceAdResponseForOrders(100)).paidOrders.value(), 85.0f);
    }
}

} // namespace
} // namespace responda::testing
