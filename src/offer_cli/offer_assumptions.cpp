/*
 * Turns an offer's reading and loaded defaults into lines of name, value and source, and lays
 * those lines out as text. assumptionLines collects them group by group in a Lines object, which
 * finds where each default came from; renderAssumptions then picks one layout for the whole list
 * and adds the closing sentences. defaultsInUse goes straight through the option table instead.
 * Defaults are shown as typed, not as normalised for the engine.
 */
#include "offer_cli/offer_assumptions.hpp"

#include "core/picture.hpp"
#include "engine/relations.hpp"
#include "offer_cli/fitted_picture.hpp"
#include "offer_cli/override_options.hpp"

#include <algorithm>

namespace responda {

namespace {

constexpr std::size_t ValueColumn = 24;
constexpr std::size_t SourceColumn = 58;
constexpr const char* Across = "across the columns";

// Text of blanks alone comes out empty: the first erase takes it all, and npos + 1 in the second
// wraps to 0.
std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The comma in the picture makes fittedPicture widen it by "###," at a time, so a large amount
// keeps its separators.
std::string dollars(float value) {
    return fittedPicture("$$###,###,###.##", value);
}

std::string wholeDollars(float value) {
    return fittedPicture("$$###,###,###", value);
}

std::string wholeNumber(float value) {
    return fittedPicture("###,###,###,###", value);
}

std::string percent(float value) {
    return trimmed(formatPlain(value)) + " percent";
}

std::string_view originTag(const OfferDefaults& defaults) {
    switch (defaults.source) {
    case DefaultsSource::RspIni:
        return "RSP.INI";
    case DefaultsSource::NamedFile:
        return "defaults file";
    case DefaultsSource::BuiltIn:
        break;
    }
    return "built-in";
}

std::string originSentence(const OfferDefaults& defaults) {
    switch (defaults.source) {
    case DefaultsSource::RspIni:
        return "Defaults from RSP.INI in the current folder.";
    case DefaultsSource::NamedFile:
        return "Defaults from the defaults file " + defaults.fileName + ".";
    case DefaultsSource::BuiltIn:
        break;
    }
    // Reached only with BuiltIn, the one source for which builtInBecause has a meaning.
    switch (defaults.builtInBecause) {
    case BuiltInBecause::RspIniHoldsNone:
        return "Defaults: the built-in averages, since RSP.INI in the current folder holds no "
               "values.";
    case BuiltInBecause::NoRspIni:
        return "Defaults: the built-in averages, since there is no RSP.INI in the current "
               "folder.";
    case BuiltInBecause::Asked:
        break;
    }
    return "Defaults: the built-in averages.";
}

// Starts with a blank because it is joined straight onto originSentence. A space ad leaves the two
// rates unused as well, since it takes its own from the reading.
std::string unusedSentence(OfferAnalysis analysis) {
    if (analysis == OfferAnalysis::QuickCheck) {
        return " Not used by a Quick Check: the profit margin, fulfillment cost per order, "
               "mailing cost and average order.";
    }
    return " Not used by a space ad: the profit margin, fulfillment cost per order, mailing "
           "cost, unpaid and return rates and average order.";
}

// Keeps the lines in the order they are added. It holds only a reference to the defaults, which
// must outlive it.
class Lines {
  public:
    Lines(const OfferDefaults& defaults) : defaults_(defaults) {}

    void add(std::string name, std::string value, std::string source = "") {
        lines_.push_back({std::move(name), std::move(value), std::move(source)});
    }
    void addDefault(std::string name, std::string value, Figure DefaultValues::*field) {
        add(std::move(name), std::move(value), std::string(sourceOf(field)));
    }
    // The member pointer is the key looked up among the overridden fields, so the source can
    // differ from one default to the next.
    std::string_view sourceOf(Figure DefaultValues::*field) const {
        return defaults_.isOverridden(field) ? "command line" : originTag(defaults_);
    }
    // Callable only on an rvalue, since it moves the list out and leaves the object spent.
    std::vector<AssumptionLine> lines() && { return std::move(lines_); }

  private:
    const OfferDefaults& defaults_;
    std::vector<AssumptionLine> lines_;
};

void offerLines(Lines& lines, const OfferReading& reading, const OfferFigures& figures) {
    if (reading.analysis == OfferAnalysis::QuickCheck) {
        // The reading starts at QuickCheckPieces, so another number can only have come from
        // --pieces.
        lines.add("Pieces mailed", wholeNumber(reading.pieces),
                  reading.pieces == QuickCheckPieces ? "" : "command line");
        std::string cost = Across;
        if (figures.cost) {
            const float mailing = mediaCostOf(reading.pieces, *figures.cost).value();
            cost = dollars(*figures.cost) + " (" + wholeDollars(mailing) + " in the mail)";
        }
        lines.add("Cost per thousand", cost);
    } else {
        lines.add("Cost of space", figures.cost ? wholeDollars(*figures.cost) : Across);
    }
    lines.add("Selling price", figures.price ? dollars(*figures.price) : Across);
}

void fulfillmentLine(Lines& lines, const OfferReading& reading, const DefaultValues& d) {
    if (reading.heldFulfillmentCost) {
        lines.add("Fulfillment cost", dollars(*reading.heldFulfillmentCost) + " an order, held",
                  "command line");
        return;
    }
    lines.addDefault("Fulfillment cost",
                     percent(d.fulfillmentPctOfPrice.value()) + " of the selling price",
                     &DefaultValues::fulfillmentPctOfPrice);
}

// The analyses keep these rates in different places: a Quick Check in the defaults, where an
// override is recorded by field, a space ad in the reading, where flags tell a given rate from the
// starting 0.
void rateLines(Lines& lines, const OfferReading& reading, const DefaultValues& d) {
    if (reading.analysis == OfferAnalysis::QuickCheck) {
        lines.addDefault("Unpaid orders", percent(d.unpaidPct.value()) + " of the orders",
                         &DefaultValues::unpaidPct);
        lines.addDefault("Returned orders", percent(d.returnPct.value()) + " of the orders",
                         &DefaultValues::returnPct);
        return;
    }
    lines.add("Unpaid orders", percent(reading.adUnpaidPct) + " of the orders",
              reading.adUnpaidGiven ? "command line" : "as the ad starts");
    lines.add("Returned orders", percent(reading.adReturnPct) + " of the orders",
              reading.adReturnGiven ? "command line" : "as the ad starts");
}

void orderCostLines(Lines& lines, const DefaultValues& d) {
    lines.addDefault("Unpaid order cost",
                     "fulfillment + " + dollars(d.collectCostPerUnpaid.value()) + " to collect",
                     &DefaultValues::collectCostPerUnpaid);
    lines.addDefault("Cost of a return", dollars(d.returnCostPerOrder.value()),
                     &DefaultValues::returnCostPerOrder);
    lines.addDefault("Sales by credit card", percent(d.creditCardSalesPct.value()) + " of sales",
                     &DefaultValues::creditCardSalesPct);
    lines.addDefault("Card premium", percent(d.creditCardPremiumPct.value()) + " of card sales",
                     &DefaultValues::creditCardPremiumPct);
}

std::string alignedLine(const AssumptionLine& line) {
    std::string text = "  " + line.name;
    // resize would cut a text longer than the column, hence the max: the 18 characters of "
    // Fulfillment cost" are filled up to 24, while a text of 30 would become 31.
    text.resize(std::max(ValueColumn, text.size() + 1), ' ');
    text += line.value;
    if (!line.source.empty()) {
        text.resize(std::max(SourceColumn, text.size() + 2), ' ');
        text += line.source;
    }
    return text;
}

// Where the aligned columns do not fit, each line on its own, wrapped at its words.
std::string compactLine(const AssumptionLine& line, int width) {
    const std::string source = line.source.empty() ? "" : " (" + line.source + ")";
    // wrapText does not count the two blanks put before its first line, hence width - 2; the lines
    // after it start with 4 blanks.
    return "  " + wrapText(line.name + ": " + line.value + source, width - 2, 4);
}

} // namespace

std::vector<AssumptionLine> assumptionLines(const OfferReading& reading,
                                            const OfferDefaults& defaults,
                                            const OfferFigures& figures) {
    Lines lines(defaults);
    offerLines(lines, reading, figures);
    fulfillmentLine(lines, reading, defaults.typed);
    rateLines(lines, reading, defaults.typed);
    orderCostLines(lines, defaults.typed);
    return std::move(lines).lines();
}

std::string renderAssumptions(const std::vector<AssumptionLine>& lines, const OfferReading& reading,
                              const OfferDefaults& defaults, int width) {
    // One line too wide for the columns turns the whole list to the compact form, so the two
    // layouts never mix.
    const bool aligned = std::all_of(lines.begin(), lines.end(), [&](const AssumptionLine& line) {
        return alignedLine(line).size() <= static_cast<std::size_t>(width);
    });
    std::string text;
    for (const AssumptionLine& line : lines) {
        // alignedLine gives no line end, while compactLine gets one from wrapText.
        text += aligned ? alignedLine(line) + "\n" : compactLine(line, width);
    }
    return text + wrapText(originSentence(defaults) + unusedSentence(reading.analysis), width);
}

std::vector<DefaultInUse> defaultsInUse(const OfferDefaults& defaults) {
    std::string origin = std::string(originTag(defaults));
    // Here the file is named as the option was given, where the aligned lines say just "defaults
    // file".
    if (defaults.source == DefaultsSource::NamedFile) {
        origin = "--defaults " + defaults.fileName;
    }
    std::vector<DefaultInUse> used;
    for (const OverrideOption& option : overrideOptions) {
        used.push_back({option.tidyName, (defaults.typed.*option.field).value(),
                        defaults.isOverridden(option.field) ? "override" : origin});
    }
    return used;
}

// A word joins the current line when it and one blank still fit. With width 7 and indent 2, "one
// two three" gives "one two", exactly 7 characters, then "  three". Empty text gives one empty
// line.
std::string wrapText(std::string_view text, int width, int indent) {
    std::string wrapped;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last word has no blank after it: min turns npos into the text's end, and start then
        // passes it.
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, blank - start);
        // A line holding only its indent counts as fresh, so a word too long for the width goes
        // onto it and leaves no blank line before it.
        const bool fresh = line.empty() || line.find_first_not_of(' ') == std::string::npos;
        if (!fresh && line.size() + 1 + word.size() > static_cast<std::size_t>(width)) {
            wrapped += line + "\n";
            line.assign(static_cast<std::size_t>(indent), ' ');
        } else if (!fresh) {
            line += ' ';
        }
        line += word;
        start = blank + 1;
    }
    return wrapped + line + "\n";
}

} // namespace responda
