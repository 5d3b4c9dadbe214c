#include "grid/grid_title.hpp"

#include "core/picture.hpp"
#include "grid/grid_build.hpp"
#include "grid/grid_table.hpp"

#include <algorithm>

namespace responda {

namespace {

constexpr std::size_t ValueColumn = 24;
constexpr std::size_t SourceColumn = 58;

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

class TitleLines {
  public:
    explicit TitleLines(int width) : width_(width) {}

    void text(const std::string& line) { text_ += wrapText(line, width_); }
    void figure(std::string_view name, const std::string& value, std::string_view source = "") {
        std::string line = "  " + std::string(name);
        line.resize(std::max(ValueColumn, line.size() + 1), ' ');
        line += value;
        if (!source.empty()) {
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
    DefaultsInUse defaults{typed, origin, std::move(fileName), {}};
    for (const DefaultOverride& given : request.overrides) {
        defaults.typed.*given.field = given.value;
        defaults.overridden.push_back(given.field);
    }
    return defaults;
}

std::string renderTitle(const GridRequest& request, const DefaultsInUse& defaults,
                        const DefaultValues& normalised, int width) {
    const bool quick = request.analysis == GridAnalysis::QuickCheck;
    const bool costs = request.columns == GridColumns::Cost;
    const DefaultValues& d = defaults.typed;
    const auto source = [&](Figure DefaultValues::*field) {
        return std::find(defaults.overridden.begin(), defaults.overridden.end(), field) !=
                       defaults.overridden.end()
                   ? std::string_view("command line")
                   : originTag(defaults);
    };
    TitleLines title(width);
    bool collectionUsed = true;
    const auto collectionLine = [&] {
        title.figure("Unpaid order cost",
                     "fulfillment + " + dollars(d.collectCostPerUnpaid.value()) + " to collect",
                     source(&DefaultValues::collectCostPerUnpaid));
    };
    title.text(std::string(quick ? "Quick Check" : "Space ad") + ": the " +
               std::string(figureWords(request)) +
               (quick ? ", by response and " : ", by orders and ") +
               (costs ? (quick ? "cost per thousand" : "cost of space") : "selling price"));
    const std::string across = "across the columns";
    if (quick) {
        title.figure("Pieces mailed", "100,000");
        title.figure("Cost per thousand",
                     costs ? across
                           : dollars(request.fixed.value) + " (" +
                                 wholeDollars(Figure(Ext(request.fixed.value) * 100).value()) +
                                 " in the mail)");
    } else {
        title.figure("Cost of space", costs ? across : wholeDollars(request.fixed.value));
    }
    title.figure("Selling price", costs ? dollars(request.fixed.value) : across);
    title.figure("Fulfillment cost",
                 percent(d.fulfillmentPctOfPrice.value()) + " of the selling price",
                 source(&DefaultValues::fulfillmentPctOfPrice));
    if (quick) {
        title.figure("Unpaid orders", percent(d.unpaidPct.value()) + " of the orders",
                     source(&DefaultValues::unpaidPct));
        title.figure("Returned orders", percent(d.returnPct.value()) + " of the orders",
                     source(&DefaultValues::returnPct));
        collectionLine();
    } else {
        title.figure("Unpaid orders", percent(request.adUnpaidPct) + " of the orders",
                     request.adUnpaidGiven ? "command line" : "as the ad starts");
        title.figure("Returned orders", percent(request.adReturnPct) + " of the orders",
                     request.adReturnGiven ? "command line" : "as the ad starts");
        const Offer offer = columnOffer(request, normalised, request.across.front().value);
        collectionUsed = offer.unpaidOrderCost != 0;
        if (collectionUsed) {
            collectionLine();
        } else {
            title.figure("Unpaid order cost", "nothing beyond the lost sale", "as the ad starts");
        }
    }
    title.figure("Cost of a return", dollars(d.returnCostPerOrder.value()),
                 source(&DefaultValues::returnCostPerOrder));
    title.figure("Sales by credit card", percent(d.creditCardSalesPct.value()) + " of sales",
                 source(&DefaultValues::creditCardSalesPct));
    title.figure("Card premium", percent(d.creditCardPremiumPct.value()) + " of card sales",
                 source(&DefaultValues::creditCardPremiumPct));
    std::string unused = "the profit margin, fulfillment cost per order, mailing cost";
    if (!quick) {
        unused += ", unpaid and return rates";
    }
    unused += collectionUsed ? " and average order" : ", average order and collection cost";
    title.text(originLine(defaults) +
               (quick ? " Not used by a Quick Check: " : " Not used by a space ad: ") + unused +
               ".");
    return title.str();
}

} // namespace responda
