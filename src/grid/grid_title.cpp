/*
 * Builds the block of text above a grid's table or chart. withOverrides comes first: it lays the
 * command line's defaults over the loaded ones and records which fields it replaced. renderTitle
 * then sends the headline, the offer, the assumptions and a footer through one TitleLines, and
 * tags each default figure with its source by looking in that record before falling back on the
 * origin of the whole set. The figures print as they are handed in, so they must not have been
 * normalised before.
 */
#include "grid/grid_title.hpp"

#include "core/picture.hpp"
#include "grid/grid_table.hpp"

#include <algorithm>
#include <functional>

namespace responda {

namespace {

// Both columns count from 0. After its indent of two, a name of up to 21 characters leaves the
// value at column 24; a longer one pushes it to the right.
constexpr std::size_t ValueColumn = 24;
constexpr std::size_t SourceColumn = 58;

// Blank text is no special case: the first erase then empties the string, and in the second npos +
// 1 wraps round to 0, which is a valid position in an empty string.
std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string dollars(float value) {
    return trimmed(formatPicture("$$###,###,###.##", value));
}

std::string wholeDollars(float value) {
    return trimmed(formatPicture("$$###,###,###", value));
}

std::string percent(float value) {
    return trimmed(formatPlain(value)) + " percent";
}

// The three origins that end in the built-in averages share one tag here; originLine tells them
// apart in the footer. The views point at string literals, so they stay valid after the call.
std::string_view originTag(const DefaultsInUse& defaults) {
    switch (defaults.origin) {
    case DefaultsOrigin::RspIni:
        return "RSP.INI";
    case DefaultsOrigin::NamedFile:
        return "defaults file";
    default:
        return "built-in";
    }
}

std::string originLine(const DefaultsInUse& defaults) {
    switch (defaults.origin) {
    case DefaultsOrigin::RspIni:
        return "Defaults from RSP.INI in the current folder.";
    case DefaultsOrigin::RspIniHasNone:
        return "Defaults: the built-in averages, since RSP.INI in the current folder holds no "
               "values.";
    case DefaultsOrigin::NoRspIni:
        return "Defaults: the built-in averages, since there is no RSP.INI in the current "
               "folder.";
    case DefaultsOrigin::NamedFile:
        return "Defaults from the defaults file " + defaults.fileName + ".";
    case DefaultsOrigin::BuiltIn:
        return "Defaults: the built-in averages.";
    }
    return {};
}

// Gathers the block in the order of the calls. Running text is wrapped to the width, but figure
// lines are laid out by column and never wrapped, so they can run past a narrow terminal.
class TitleLines {
  public:
    explicit TitleLines(int width) : width_(width) {}

    void text(const std::string& line) { text_ += wrapText(line, width_); }
    void figure(std::string_view name, const std::string& value, std::string_view source = "") {
        std::string line = "  " + std::string(name);
        // resize also shortens, so a plain resize to the column would cut off a long name. The
        // maximum prevents that and keeps at least one blank: a line of 32 characters grows to 33.
        line.resize(std::max(ValueColumn, line.size() + 1), ' ');
        line += value;
        if (!source.empty()) {
            // The same guard with two blanks: a line that is already 57 long puts its source at
            // column 59 instead of 58.
            line.resize(std::max(SourceColumn, line.size() + 2), ' ');
            line += source;
        }
        text_ += line + "\n";
    }
    const std::string& str() const { return text_; }

  private:
    int width_;
    std::string text_;
};

std::string_view figureWords(const GridRequest& request) {
    switch (request.figure) {
    case GridFigure::Profit:
        return request.analysis == GridAnalysis::QuickCheck ? "profit or loss of the mailing"
                                                            : "profit or loss of the ad";
    case GridFigure::Roi:
        return "R.O.I. percent";
    case GridFigure::PerOrder:
        return "profit per paid order";
    }
    return {};
}

} // namespace

DefaultsInUse withOverrides(DefaultValues typed, DefaultsOrigin origin, std::string fileName,
                            const GridRequest& request) {
    // The values arrive as a copy, so the caller's set stays without the overrides.
    DefaultsInUse defaults{typed, origin, std::move(fileName), {}};
    for (const DefaultOverride& given : request.overrides) {
        // Overrides apply in the order given, so the last one wins when a field comes twice. The
        // field is then listed twice as well, which makes no difference to the search in
        // renderTitle.
        defaults.typed.*given.field = given.value;
        defaults.overridden.push_back(given.field);
    }
    return defaults;
}

namespace {

using SourceOf = std::function<std::string_view(Figure DefaultValues::*)>;

void offerLines(TitleLines& title, const GridRequest& request) {
    // request.fixed holds whichever of cost and price does not run across the columns: the selling
    // price when the columns are costs, otherwise the cost. Each use of it below therefore hangs
    // on this flag.
    const bool costs = request.columns == GridColumns::Cost;
    const std::string across = "across the columns";
    if (request.analysis == GridAnalysis::QuickCheck) {
        title.figure("Pieces mailed", "100,000");
        // A mailing of 100,000 pieces is 100 thousands, so a cost of $350 per thousand makes
        // $35,000 in the mail. The product means this only when the cost is the fixed figure, and
        // only then is it printed.
        const float mailing = Figure(Ext(request.fixed.value) * 100).value();
        title.figure("Cost per thousand", costs ? across
                                                : dollars(request.fixed.value) + " (" +
                                                      wholeDollars(mailing) + " in the mail)");
    } else {
        title.figure("Cost of space", costs ? across : wholeDollars(request.fixed.value));
    }
    title.figure("Selling price", costs ? dollars(request.fixed.value) : across);
}

void rateLines(TitleLines& title, const GridRequest& request, const DefaultValues& d,
               const SourceOf& source) {
    // A Quick Check takes both rates from the defaults, so they carry the source of their fields.
    // A space ad has rates of its own in the request, and neither the defaults nor their source
    // are consulted for them.
    if (request.analysis == GridAnalysis::QuickCheck) {
        title.figure("Unpaid orders", percent(d.unpaidPct.value()) + " of the orders",
                     source(&DefaultValues::unpaidPct));
        title.figure("Returned orders", percent(d.returnPct.value()) + " of the orders",
                     source(&DefaultValues::returnPct));
        return;
    }
    title.figure("Unpaid orders", percent(request.adUnpaidPct) + " of the orders",
                 request.adUnpaidGiven ? "command line" : "as the ad starts");
    title.figure("Returned orders", percent(request.adReturnPct) + " of the orders",
                 request.adReturnGiven ? "command line" : "as the ad starts");
}

void fulfillmentLine(TitleLines& title, const DefaultValues& d, const SourceOf& source) {
    // Given as a share and not in dollars, so the one line holds for every column when selling
    // prices run across.
    title.figure("Fulfillment cost",
                 percent(d.fulfillmentPctOfPrice.value()) + " of the selling price",
                 source(&DefaultValues::fulfillmentPctOfPrice));
}

void orderCostLines(TitleLines& title, const DefaultValues& d, const SourceOf& source) {
    // The tag speaks for the collection cost alone; the fulfillment share in the sum has its own
    // line and its own source.
    title.figure("Unpaid order cost",
                 "fulfillment + " + dollars(d.collectCostPerUnpaid.value()) + " to collect",
                 source(&DefaultValues::collectCostPerUnpaid));
    title.figure("Cost of a return", dollars(d.returnCostPerOrder.value()),
                 source(&DefaultValues::returnCostPerOrder));
    title.figure("Sales by credit card", percent(d.creditCardSalesPct.value()) + " of sales",
                 source(&DefaultValues::creditCardSalesPct));
    title.figure("Card premium", percent(d.creditCardPremiumPct.value()) + " of card sales",
                 source(&DefaultValues::creditCardPremiumPct));
}

std::string headline(const GridRequest& request) {
    const bool quick = request.analysis == GridAnalysis::QuickCheck;
    const bool costs = request.columns == GridColumns::Cost;
    // The parts join into, for example, "Quick Check: the R.O.I. percent, by response and cost per
    // thousand".
    return std::string(quick ? "Quick Check" : "Space ad") + ": the " +
           std::string(figureWords(request)) + (quick ? ", by response and " : ", by orders and ") +
           (costs ? (quick ? "cost per thousand" : "cost of space") : "selling price");
}

std::string footer(const GridRequest& request, const DefaultsInUse& defaults) {
    // Each list has to agree with the lines printed above it. The unpaid and return rates stand
    // only in the space ad's list, since rateLines shows a Quick Check's from the defaults.
    if (request.analysis == GridAnalysis::QuickCheck) {
        return originLine(defaults) + " Not used by a Quick Check: the profit margin, "
                                      "fulfillment cost per order, mailing cost and average "
                                      "order.";
    }
    return originLine(defaults) + " Not used by a space ad: the profit margin, fulfillment "
                                  "cost per order, mailing cost, unpaid and return rates and "
                                  "average order.";
}

} // namespace

std::string renderTitle(const GridRequest& request, const DefaultsInUse& defaults, int width) {
    // An override is looked up first, because the origin describes the set as a whole and would
    // credit the file with a figure typed on the command line. The lambda holds references to the
    // defaults and is used only during this call.
    const SourceOf source = [&](Figure DefaultValues::*field) {
        const auto& overridden = defaults.overridden;
        return std::find(overridden.begin(), overridden.end(), field) != overridden.end()
                   ? std::string_view("command line")
                   : originTag(defaults);
    };
    TitleLines title(width);
    // TitleLines only appends, so the order of these calls is the order of the lines on the
    // screen.
    title.text(headline(request));
    offerLines(title, request);
    fulfillmentLine(title, defaults.typed, source);
    rateLines(title, request, defaults.typed, source);
    orderCostLines(title, defaults.typed, source);
    title.text(footer(request, defaults));
    return title.str();
}

} // namespace responda
