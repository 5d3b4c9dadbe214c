/*
 * Takes offer options from typed text to the printed assumptions and checks what comes out at each
 * stage. readingOf parses one line of options into an OfferReading; loadOfferDefaults turns that
 * reading into defaults. Reading and defaults then go together into assumptionLines,
 * renderAssumptions and offerFor, so a test has to keep both. Refused input shows up as UsageError
 * with a message for the user, or as CLI::ParseError where the parser itself turns the line down.
 */
#include "offer_cli/offer_assumptions.hpp"
#include "offer_cli/offer_build.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace responda {
namespace {

constexpr auto Quick = OfferAnalysis::QuickCheck;
constexpr auto Space = OfferAnalysis::SpaceAd;

// Builds a new parser and a new set of texts on each call, so nothing typed in one case carries
// over to the next. The texts are filled through the parser, which is why they are read only after
// parse. Both steps get the same analysis, since it decides which options exist and how they are
// read.
OfferReading readingOf(OfferAnalysis analysis, const std::string& line) {
    CLI::App app;
    OfferOptionTexts texts;
    addOfferOptions(app, texts, analysis);
    std::istringstream in(line);
    std::vector<std::string> words;
    // Words are split at blanks alone and quotes have no meaning, so an option's value in these
    // tests cannot contain a blank.
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    // CLI11 takes a vector of arguments last word first: "--cpm 450" has to be handed over as
    // "450", "--cpm".
    std::reverse(words.begin(), words.end());
    app.parse(words);
    return readOfferOptions(texts, analysis);
}

TEST(OfferOptions, ReadEveryFigureOfTheOffer) {
    const OfferReading r = readingOf(Quick, "--cpm 450 --price 40,50 --pieces 20000 "
                                            "--hold-fulfillment 12.5 --defaults my.ini "
                                            "--unpaid-pct 4 --fulfillment-pct 150");
    EXPECT_EQ(r.costs.size(), 1u);
    EXPECT_EQ(r.prices.size(), 2u);
    EXPECT_EQ(r.pieces, 20000.0f);
    EXPECT_EQ(r.heldFulfillmentCost, 12.5f);
    EXPECT_EQ(r.defaultsAsked, DefaultsSource::NamedFile);
    EXPECT_EQ(r.defaultsFile, "my.ini");
    // Two of the options typed replace a default, the unpaid and the fulfillment percent; the held
    // fulfillment cost is not counted among them. The assertion ends the test on an empty list,
    // before the element is read.
    ASSERT_EQ(r.overrides.size(), 2u);
    EXPECT_EQ(r.overrides[0].field, &DefaultValues::unpaidPct);

    const OfferReading ad = readingOf(Space, "--space-cost 1250 --price 50 --unpaid-pct 10 "
                                             "--return-pct 5 --builtin");
    // For a space ad the same --unpaid-pct and --return-pct land in fields of their own and leave
    // the overrides empty.
    EXPECT_EQ(ad.adUnpaidPct, 10.0f);
    EXPECT_EQ(ad.adReturnPct, 5.0f);
    EXPECT_TRUE(ad.overrides.empty());
    EXPECT_EQ(ad.defaultsAsked, DefaultsSource::BuiltIn);
    // Without --pieces the count falls back to the Quick Check's constant, even in a space ad's
    // reading.
    EXPECT_EQ(ad.pieces, static_cast<float>(QuickCheckPieces));
}

struct Refusal {
    OfferAnalysis analysis;
    const char* options; // after --price 50 and the cost
    const char* message;
};

TEST(OfferOptions, RefuseWhatNoOfferCanHaveAndWhatTheAnalysisDoesNotUse) {
    // The messages are compared whole, so a change of wording must be made here too. The limits
    // are tried from just outside: -1 and 101 for a percent, and 40 + 60 = 100 for unpaid and
    // returned orders together, where exactly 100 is already refused.
    const Refusal refusals[] = {
        {Quick, "--fulfillment-cost 12",
         "--fulfillment-cost: not used by a Quick Check, whose fulfillment cost is "
         "--fulfillment-pct of the price; to hold it in dollars at every price give "
         "--hold-fulfillment DOLLARS"},
        {Quick, "--margin-pct 30",
         "--margin-pct: not used by a Quick Check: no figure of it depends on the profit "
         "margin; leave it out"},
        {Space, "--mail-cost 20",
         "--mail-cost: not used by a space ad; give --space-cost for its cost"},
        {Quick, "--average-order 20",
         "--average-order: not used by a Quick Check; give --price for the selling price"},
        {Quick, "--unpaid-pct -1", "--unpaid-pct: -1 is not a percent from 0 to 100"},
        {Quick, "--return-pct 101", "--return-pct: 101 is not a percent from 0 to 100"},
        {Space, "--card-sales-pct 100.5", "--card-sales-pct: 100.5 is not a percent from 0 to 100"},
        {Quick, "--card-premium-pct -3", "--card-premium-pct: -3 is not a percent from 0 to 100"},
        {Space, "--unpaid-pct 40 --return-pct 60",
         "--unpaid-pct and --return-pct: unpaid and returned orders add up to 100 percent or "
         "more, which leaves no order paid"},
        {Quick, "--return-cost -1", "--return-cost: -1 is below 0"},
        {Quick, "--fulfillment-pct -5", "--fulfillment-pct: -5 is below 0"},
        {Quick, "--pieces 0", "--pieces: 0 is not a whole number of pieces, 1 or more"},
        {Quick, "--pieces 2.5", "--pieces: 2.5 is not a whole number of pieces, 1 or more"},
        {Space, "--hold-fulfillment -1", "--hold-fulfillment: -1 is below 0 (a cost)"},
    };
    for (const Refusal& r : refusals) {
        // A valid cost and price come first, so that the options of the row are the only thing
        // left to refuse.
        const std::string cost = r.analysis == Quick ? "--cpm 450 " : "--space-cost 1250 ";
        try {
            readingOf(r.analysis, cost + "--price 50 " + r.options);
            // Reached only when nothing was thrown. ADD_FAILURE records the row and lets the loop
            // go on to the others.
            ADD_FAILURE() << r.options << " was taken";
        } catch (const UsageError& problem) {
            EXPECT_EQ(std::string(problem.what()), r.message);
        }
    }
    EXPECT_THROW(readingOf(Quick, "--cpm -5 --price 50"), UsageError);
    EXPECT_THROW(readingOf(Quick, "--cpm 450 --price 0"), UsageError);
    // A space ad's parser rejects --pieces itself, unlike --mail-cost above, which gets as far as
    // a UsageError explaining what to give instead.
    EXPECT_THROW(readingOf(Space, "--space-cost 1250 --price 50 --pieces 100"), CLI::ParseError);
}

TEST(OfferDefaultsLoad, OverridesAreKeptApartFromTheirOrigin) {
    const OfferDefaults d =
        loadOfferDefaults(readingOf(Quick, "--cpm 450 --price 50 --builtin --card-sales-pct 40"));
    EXPECT_EQ(d.source, DefaultsSource::BuiltIn);
    EXPECT_EQ(d.builtInBecause, BuiltInBecause::Asked);
    // The override is held twice: as the percent typed, 40, and as the share used in calculation,
    // 40 / 100 = 0.4.
    EXPECT_EQ(d.typed.creditCardSalesPct.value(), 40.0f);
    EXPECT_EQ(d.normalised.cardSalesShare.value(), 0.4f);
    const std::vector<DefaultInUse> used = defaultsInUse(d);
    ASSERT_EQ(used.size(), 11u);
    for (const DefaultInUse& field : used) {
        EXPECT_EQ(field.source, field.name == "card_sales_pct" ? "override" : "built-in")
            << field.name;
    }
    // The statement wraps both calls, so it holds whether the reading or the loading refuses 60 +
    // 40 = 100 percent.
    EXPECT_THROW(loadOfferDefaults(readingOf(
                     Quick, "--cpm 450 --price 50 --builtin --unpaid-pct 60 --return-pct 40")),
                 UsageError);
}

TEST(OfferAssumptions, StateThePiecesAndTheHeldFulfillment) {
    const OfferReading r =
        readingOf(Quick, "--cpm 450 --price 50 --builtin --pieces 20000 --hold-fulfillment 12.5");
    const OfferDefaults d = loadOfferDefaults(r);
    // A cost with no price stands for a table whose columns vary the price, hence "across the
    // columns" below. The last argument is the width in columns.
    const std::string text =
        renderAssumptions(assumptionLines(r, d, {.cost = 450, .price = std::nullopt}), r, d, 80);
    EXPECT_NE(text.find("  Pieces mailed         20,000                            command line\n"),
              std::string::npos)
        << text;
    // $450 a thousand for 20,000 pieces is 450 x 20 = $9,000.
    EXPECT_NE(text.find("  Cost per thousand     $450.00 ($9,000 in the mail)\n"),
              std::string::npos);
    EXPECT_NE(text.find("  Selling price         across the columns\n"), std::string::npos);
    EXPECT_NE(text.find("  Fulfillment cost      $12.50 an order, held             command line\n"),
              std::string::npos);

    const Offer offer = offerFor(r, d, 450, 50);
    EXPECT_EQ(offer.quantityMailed.value(), 20000.0f);
    EXPECT_EQ(offer.mediaCost.value(), 9000.0f);
    EXPECT_EQ(offer.fulfillmentCost.value(), 12.5f);
    // An unpaid order bears the held fulfillment cost as well as the cost of trying to collect.
    EXPECT_EQ(offer.unpaidOrderCost.value(), 12.5f + d.normalised.collectCostPerUnpaid.value());
}

// A figure too wide for the screens' picture widens it, as the table's cells do: the
// title showed the overflow mark ("%$1,000,000,000.00").
TEST(OfferAssumptions, NeverShowTheOverflowMark) {
    // The figures are floats, so the text shows the nearest one: 999999999 becomes 1,000,000,000
    // and 99999999999 becomes 99,999,997,952. 4294967296 is a power of two and stays exact.
    const OfferReading quick =
        readingOf(Quick, "--cpm 999999999 --price 50 --builtin --pieces 4294967296 "
                         "--hold-fulfillment 99999999999");
    const OfferDefaults d = loadOfferDefaults(quick);
    const std::string text = renderAssumptions(
        assumptionLines(quick, d, {.cost = 999999999, .price = std::nullopt}), quick, d, 80);
    // This can search for any percent sign because the assumptions spell out the word "percent".
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
    // Only the leading digits of the mailing's total are matched, leaving out those that float
    // rounding decides.
    EXPECT_NE(text.find("$1,000,000,000.00 ($4,294,967,"), std::string::npos) << text;
    EXPECT_NE(text.find("4,294,967,296"), std::string::npos) << text;
    EXPECT_NE(text.find("$99,999,997,952.00 an order"), std::string::npos) << text;

    const OfferReading space = readingOf(Space, "--space-cost 99999999999 --price 50 --builtin");
    const std::string ad = renderAssumptions(
        assumptionLines(space, d, {.cost = 99999999999.0f, .price = std::nullopt}), space, d, 80);
    EXPECT_NE(ad.find("Cost of space         $99,999,997,952\n"), std::string::npos) << ad;
}

// However narrow, no line is wider than asked where its words allow, and no word is cut.
TEST(OfferAssumptions, WrapAtWordsAtAnyWidth) {
    const OfferReading r = readingOf(Quick, "--cpm 450 --price 50 --builtin");
    const OfferDefaults d = loadOfferDefaults(r);
    const auto lines = assumptionLines(r, d, {.cost = 450, .price = 50});
    for (int width : {20, 33, 45, 79}) {
        const std::string text = renderAssumptions(lines, r, d, width);
        std::istringstream in(text);
        std::string words;
        for (std::string line; std::getline(in, line);) {
            // Holds at 20 columns only while no single word, with its indent, is longer than that.
            EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << line;
            // Lines are joined with a blank, so a word cut by the wrapping would be missing from
            // the search below. $45,000 is $450 a thousand for 100,000 pieces.
            words += line + " ";
        }
        for (const char* phrase : {"24", "percent", "selling", "built-in", "$45,000"}) {
            EXPECT_NE(words.find(phrase), std::string::npos) << width << ": " << phrase;
        }
    }
    EXPECT_NE(renderAssumptions(lines, r, d, 80).find("  Card premium          4 percent"),
              std::string::npos)
        << "at 80 columns the figures line up";
}

} // namespace
} // namespace responda
