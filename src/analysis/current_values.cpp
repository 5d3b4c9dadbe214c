/*
 * Puts eight figures in use on a cleared page, waits for a key and goes back to refreshing the
 * results. The return cost is settled first, because it is both stored in the entry and shown. The
 * pending option is left alone: refreshResults and refreshResultsEvaluate still read CurrentValues
 * from it, to keep the response and to skip a new evaluation.
 */
#include "analysis/current_values.hpp"
#include "engine/entry_figures.hpp"
#include "engine/relations.hpp"

#include <array>
#include <cstddef>

namespace responda {

namespace {

struct ValueLine {
    std::string_view picture;
    Figure value;
};

// Must match the rows in valueLines: one row too many does not compile, one too few leaves an
// entry with an empty picture.
constexpr std::size_t ValueLineCount = 8;
using ValueLines = std::array<ValueLine, ValueLineCount>;

// Shares are held as fractions and shown as percents, so 0.25 reads as 25; the dollar amounts go
// in unchanged.
ValueLines valueLines(const OfferEntry& entry, const BusinessDefaults& defaults) {
    const Figure shownPremiumPct = percentOfFraction(entry.cardPremiumShare);
    const Figure shownCardSharePct = percentOfFraction(entry.cardSalesShare);
    const Figure shownMarginPct = percentOfFraction(defaults.profitMarginShare);
    const Figure shownFulfillmentPct = percentOfFraction(defaults.fulfillmentShareOfPrice);
    return {{
        {"  Percent Premium Paid on Credit Card Sales:   #.##", shownPremiumPct},
        {"   Percent of Sales Paid by Credit Card:  ###.##", shownCardSharePct},
        {"   Average cost of trying to collect on an unpaid order:   $$###.##",
         entry.collectionCost},
        {"   Average out-of-pocket cost of a returned order:   $$##.##", entry.returnOrderCost},
        {"   Average percent margin of profit on sales:   ###.##", shownMarginPct},
        {"   Dollar amount of average order:   $$#,###.##", defaults.averageOrder},
        {"   Average dollar cost to fulfill an order:   $$#,###.##",
         defaults.fulfillmentCostPerOrder},
        {"   Average percent of sales spent on order fulfillment:   ##.##", shownFulfillmentPct},
    }};
}

// Each figure takes two rows, itself and an empty one. Starting at row 3, eight figures fill rows
// 3 to 18, and the prompt lands on row 21.
void printValueLines(LineSink& sink, const ValueLines& lines) {
    for (const ValueLine& line : lines) {
        sink.printPicture(line.picture, line.value);
        sink.endLine();
        sink.endLine();
    }
    sink.endLine();
    sink.endLine();
    sink.printLine(" Press any key to continue...");
}

} // namespace

Step showCurrentValues(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    // A return cost set to 0 or below goes back to the default, here and from now on.
    entry.returnOrderCost = returnCostInUse(entry.returnOrderCost, session.defaults);
    const ValueLines lines = valueLines(entry, session.defaults);
    console.clear();
    console.locate(3, 2);
    printValueLines(console, lines);
    console.waitKey();
    return Step::RefreshResults;
}

} // namespace responda
