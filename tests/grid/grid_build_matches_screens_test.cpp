// Every cell and breakeven of a grid is what the interactive program shows for the same
// entry: the same answers are typed into the scripted console and its figures compared
// to the bit.

#include "defaults/defaults_file.hpp"
#include "defaults/defaults_layout.hpp"
#include "engine/normalise_defaults.hpp"
#include "grid/grid_build.hpp"
#include "support/program_harness.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <ostream>
#include <string>
#include <vector>

namespace responda::testing {
namespace {

// A pointer to member names the average to change, so one list can drive both the stored file for
// the program and the values in memory for the grid.
struct Override {
    Figure DefaultValues::*field;
    float value;
};

// One offer with the values to try, held as text because it is typed into the console as it
// stands. Either the costs or the prices may have several entries, not both: with more than one
// cost, only the first price is used. An empty string means the option is not touched.
struct GridCase {
    const char* name;
    OfferAnalysis analysis;
    std::vector<std::string> costs, prices, rows;
    std::vector<Override> defaults; // changes to the built-in averages, as typed
    const char* unpaidPct = "";     // the ad's own rates, set through options 5 and 6
    const char* returnPct = "";
    const char* pieces = ""; // a Quick Check's quantity, set through option 4
    const char* held = "";   // the fulfillment cost in dollars, set through option 1
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

// Parses the same text the console is given, so both sides start from one spelling of the number.
// std::stof throws on text that is empty or out of range for a float.
ListedValue typed(const std::string& text) {
    return {text, std::stof(text)};
}

std::vector<ListedValue> typedAll(const std::vector<std::string>& texts) {
    std::vector<ListedValue> values;
    for (const std::string& text : texts) {
        values.push_back(typed(text));
    }
    return values;
}

// Turns a case into the grid's own request. The three figures are asked for separately, so the
// same case is built once for each.
GridRequest requestFor(const GridCase& c, GridFigure figure) {
    GridRequest r;
    r.offer.analysis = c.analysis;
    r.figure = figure;
    // Several costs make the costs the columns. Otherwise the prices are, even if there is just
    // one: 450 with 40, 50 and 60.5 gives three price columns at a fixed cost of 450.
    r.columns = c.costs.size() > 1 ? GridColumns::Cost : GridColumns::Price;
    r.fixed = typed(r.columns == GridColumns::Cost ? c.prices.front() : c.costs.front());
    r.across = typedAll(r.columns == GridColumns::Cost ? c.costs : c.prices);
    r.rows = typedAll(c.rows);
    // A rate not given counts as 0, whereas the quantity and the held cost below are left as the
    // request starts them.
    r.offer.adUnpaidPct = *c.unpaidPct != '\0' ? std::stof(c.unpaidPct) : 0.0f;
    r.offer.adReturnPct = *c.returnPct != '\0' ? std::stof(c.returnPct) : 0.0f;
    if (*c.pieces != '\0') {
        r.offer.pieces = std::stof(c.pieces);
    }
    if (*c.held != '\0') {
        r.offer.heldFulfillmentCost = std::stof(c.held);
    }
    return r;
}

// Builds the defaults file the interactive program will read: the built-in bytes with each
// override written at the position its slot has in the layout. A field with no slot in the layout
// would leave the bytes unchanged without any error.
std::vector<std::uint8_t> defaultsFileOf(const GridCase& c) {
    std::vector<std::uint8_t> bytes = builtInDefaultsFile();
    for (const Override& given : c.defaults) {
        for (const StoredSlot& slot : defaultsLayout) {
            if (slot.field == given.field) {
                putFloat(bytes, slot.position, given.value);
            }
        }
    }
    return bytes;
}

// The grid's side of the same defaults. It has to start from the built-in values and apply the
// same overrides as the file, or the two sides would differ before any figure is computed.
OfferDefaults normalisedDefaultsOf(const GridCase& c) {
    OfferDefaults d;
    DefaultValues typed = builtInDefaults();
    for (const Override& given : c.defaults) {
        // The member access binds first, so this reads as typed.*(given.field).
        typed.*given.field = given.value;
    }
    d.normalised = normaliseDefaults(typed);
    return d;
}

// The interactive program after the entry and, when `row` is given, that response or
// number of orders typed at its question.
class Interactive : public ProgramHarness {
  public:
    // The whole session runs inside the constructor: the file is put in place, the answers are
    // queued and the program runs to its end. Afterwards the object is only read, through its
    // session and its screen rows.
    Interactive(const GridCase& c, const std::string& cost, const std::string& price,
                const std::string* row) {
        files.contents[DefaultsFileName] = defaultsFileOf(c);
        std::vector<std::string> answers;
        if (c.analysis == OfferAnalysis::QuickCheck) {
            answers = {"1", cost, price};
            // The quantity, then the cost per thousand again so that the breakeven is
            // solved for it.
            if (*c.pieces != '\0') {
                // A quantity of 250000 at cost 450 is typed as an empty answer, 4, 250000, another
                // empty answer, 3 and 450.
                answers.insert(answers.end(), {"", "4", c.pieces, "", "3", cost});
            }
        } else {
            answers = {"3", cost, price};
            if (*c.unpaidPct != '\0') {
                answers.insert(answers.end(), {"", "5", c.unpaidPct});
            }
            if (*c.returnPct != '\0') {
                answers.insert(answers.end(), {"", "6", c.returnPct});
            }
        }
        // The held cost follows the quantity or the rates, and the row's answer comes after all of
        // them, so the response is evaluated with every change in effect.
        if (*c.held != '\0') {
            answers.insert(answers.end(), {"", "1", c.held});
        }
        // Without a row the session ends after the entry, with the breakeven as its latest result.
        if (row != nullptr) {
            answers.push_back(*row);
        }
        for (const std::string& answer : answers) {
            keys.line(answer);
        }
        run();
    }

    // Searches line by line, so a phrase that the screen breaks over two rows would not be found.
    bool shows(const std::string& text) const {
        for (const std::string& line : rows()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// Comparing bit patterns is stricter than comparing floats: 0 and -0 count as different, and no
// rounding difference gets through.
std::uint32_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

class GridAgainstScreens : public ::testing::TestWithParam<GridCase> {};

// Builds one grid per figure, then replays every column in the interactive program: one run
// without a row for the breakeven, and one new run for each row. A case with two costs and two
// rows therefore takes six runs. A new program each time keeps figures of an earlier answer out of
// the comparison.
TEST_P(GridAgainstScreens, EveryFigureIsTheProgramsOwn) {
    const GridCase& c = GetParam();
    const OfferDefaults defaults = normalisedDefaultsOf(c);
    const Grid profit = buildGrid(requestFor(c, GridFigure::Profit), defaults);
    const Grid roi = buildGrid(requestFor(c, GridFigure::Roi), defaults);
    const Grid perOrder = buildGrid(requestFor(c, GridFigure::PerOrder), defaults);
    const bool byCost = c.costs.size() > 1;
    const std::size_t columns = byCost ? c.costs.size() : c.prices.size();
    for (std::size_t col = 0; col < columns; ++col) {
        const std::string& cost = byCost ? c.costs[col] : c.costs.front();
        const std::string& price = byCost ? c.prices.front() : c.prices[col];
        SCOPED_TRACE(cost + " and " + price);

        const Interactive entered(c, cost, price, nullptr);
        const AnalysisResults& eResults = entered.session.results;
        const ColumnBreakeven& breakeven = profit.columns[col].breakeven;
        // The message has to be looked for before the results are, since a session that threw its
        // entry away has no figures to compare. The rows are skipped with it.
        if (entered.shows("illogical")) {
            // The entry is thrown away: no figure of the column is shown.
            EXPECT_EQ(breakeven.state, BreakevenCase::Failed);
            for (const std::optional<float>& cell : profit.columns[col].cells) {
                EXPECT_FALSE(cell.has_value());
            }
            continue;
        }
        // The order of these branches matters: the price message and the impossible flag are ruled
        // out before a value is compared. What remains must be Reached, so a case whose breakeven
        // lies beyond the cap would fail here.
        if (entered.shows("you'll never break even")) {
            EXPECT_EQ(breakeven.state, BreakevenCase::PriceNotAboveFulfillment);
        } else if (eResults.breakeven.impossible) {
            EXPECT_EQ(breakeven.state, BreakevenCase::Impossible);
        } else if (c.analysis == OfferAnalysis::QuickCheck) {
            ASSERT_EQ(breakeven.state, BreakevenCase::Reached);
            EXPECT_EQ(bits(breakeven.value), bits(eResults.breakeven.responsePct.value()));
        } else {
            ASSERT_EQ(breakeven.state, BreakevenCase::Reached);
            // An ad's breakeven is compared as the number of orders on the screen, a Quick Check's
            // as a percentage.
            EXPECT_EQ(bits(breakeven.value),
                      bits(entered.session.spaceAd.breakevenOrdersShown.value()));
        }

        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            SCOPED_TRACE("at " + c.rows[row]);
            const Interactive typedRow(c, cost, price, &c.rows[row]);
            const AnalysisResults& results = typedRow.session.results;
            // Here a single cell fails while its column stands, so the loop goes on with the next
            // row.
            if (typedRow.shows("illogical")) {
                EXPECT_FALSE(profit.columns[col].cells[row].has_value());
                EXPECT_FALSE(roi.columns[col].cells[row].has_value());
                continue;
            }
            ASSERT_TRUE(profit.columns[col].cells[row].has_value());
            EXPECT_EQ(bits(*profit.columns[col].cells[row]),
                      bits(results.evaluation.netProfit.value()));
            // The program holds the ROI without a sign and the grid holds it signed, so the sign
            // is taken from the net profit; a profit of 0 keeps it positive.
            const float signedRoi = results.evaluation.netProfit < 0
                                        ? -results.evaluation.roiPct.value()
                                        : results.evaluation.roiPct.value();
            EXPECT_EQ(bits(*roi.columns[col].cells[row]), bits(signedRoi));
            EXPECT_EQ(bits(*perOrder.columns[col].cells[row]),
                      bits(results.evaluation.profitPerPaidOrder.value()));
        }
    }
}

// Short names that keep the table of cases below readable.
constexpr auto Quick = OfferAnalysis::QuickCheck;
constexpr auto Space = OfferAnalysis::SpaceAd;

// Each case aims at one path. Fulfillment at 110 percent of a price of 50 is 55, above the price.
// Rates of 40 and 60 percent leave no order paid. A held cost of 20 puts the price of 15 below it
// but not 30 or 50. Trailing fields are positional, so empty strings hold the places of unused
// options. The lambda makes the case name part of the test name, so names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridAgainstScreens,
    ::testing::Values(
        GridCase{
            "QuickAcrossPrices", Quick, {"450"}, {"40", "50", "60.5"}, {"0.5", "2", "3.25"}, {}},
        GridCase{"QuickCostsNoRatesOrPremium",
                 Quick,
                 {"300", "450"},
                 {"50"},
                 {"0.75", "1.9"},
                 {{&DefaultValues::unpaidPct, 0.0f},
                  {&DefaultValues::returnPct, 0.0f},
                  {&DefaultValues::creditCardPremiumPct, 0.0f}}},
        GridCase{"QuickPriceBelowFulfillment",
                 Quick,
                 {"450"},
                 {"50"},
                 {"1", "2"},
                 {{&DefaultValues::fulfillmentPctOfPrice, 110.0f}}},
        GridCase{"QuickBreakevenImpossible",
                 Quick,
                 {"450"},
                 {"50"},
                 {"2"},
                 {{&DefaultValues::unpaidPct, 50.0f}, {&DefaultValues::returnPct, 45.0f}}},
        // Its orders overflow a figure: the program shows its illogical-figures screen.
        GridCase{"QuickFailingCell",
                 Quick,
                 {"450"},
                 {"50"},
                 {"2", "10000000000000000000000000000000000000"},
                 {}},
        GridCase{"SpaceAcrossPrices", Space, {"1250"}, {"40", "50"}, {"10", "100", "1000"}, {}},
        GridCase{"SpaceAcrossCostsWithRates",
                 Space,
                 {"1250", "2500"},
                 {"50"},
                 {"36", "200"},
                 {},
                 "10",
                 "5"},
        // Both are thrown away by the evaluation at the breakeven right after the entry.
        GridCase{"QuickNoOrderPaid",
                 Quick,
                 {"450"},
                 {"50"},
                 {"2"},
                 {{&DefaultValues::unpaidPct, 40.0f}, {&DefaultValues::returnPct, 60.0f}}},
        GridCase{"QuickFreeMailing",
                 Quick,
                 {"0"},
                 {"50"},
                 {"1", "2"},
                 {{&DefaultValues::fulfillmentPctOfPrice, 0.0f},
                  {&DefaultValues::creditCardSalesPct, 0.0f},
                  {&DefaultValues::returnPct, 0.0f}}},
        GridCase{"QuickPriceTestHeld",
                 Quick,
                 {"450"},
                 {"15", "30", "50"},
                 {"1", "2.5"},
                 {},
                 "",
                 "",
                 "",
                 "20"},
        GridCase{
            "QuickOfAnyQuantity", Quick, {"300", "450"}, {"50"}, {"1.3"}, {}, "", "", "250000"},
        GridCase{"QuickOfAnyQuantityHeld",
                 Quick,
                 {"450"},
                 {"50"},
                 {"1", "3"},
                 {},
                 "",
                 "",
                 "20000",
                 "12.5"},
        GridCase{
            "SpaceHeldWithRates", Space, {"1250"}, {"40", "50"}, {"100"}, {}, "10", "5", "", "20"},
        GridCase{"SpacePriceBelowFulfillment",
                 Space,
                 {"1250"},
                 {"50"},
                 {"100"},
                 {{&DefaultValues::fulfillmentPctOfPrice, 120.0f}}}),
    [](const ::testing::TestParamInfo<GridCase>& grid) { return std::string(grid.param.name); });

} // namespace
} // namespace responda::testing
