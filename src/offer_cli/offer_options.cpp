/*
 * Registers an offer's options and turns their parsed texts into an OfferReading, refusing what
 * the offer cannot use. addOfferOptions must run first with the same texts and analysis, since it
 * makes the map entries that readOverrides looks up. After the parse, readOfferOptions checks
 * costs and prices, notes where the defaults are to come from, then reads the overrides, pieces
 * and held cost. The first problem found ends the reading with a throw.
 */
#include "offer_cli/offer_options.hpp"

#include "offer_cli/override_options.hpp"

#include <cmath>

namespace responda {

namespace {

// A CLI11 validator reports success by an empty string. Without this check an empty file name
// would look like no --defaults at all, and RSP.INI would be taken.
const CLI::Validator NotEmpty(
    [](const std::string& text) { return text.empty() ? std::string("no value given") : ""; }, "");

// refuseUnused leans on this never returning: its tests have no else and would run on into the
// next refusal.
[[noreturn]] void refuse(std::string_view option, const std::string& problem) {
    throw UsageError(std::string(option) + ": " + problem);
}

std::string analysisName(OfferAnalysis analysis) {
    return analysis == OfferAnalysis::QuickCheck ? "a Quick Check" : "a space ad";
}

// What an override that no figure of the analysis depends on should be instead.
void refuseUnused(const OverrideOption& option, OfferAnalysis analysis) {
    if (option.field == &DefaultValues::fulfillmentCostPerOrder) {
        refuse(option.name, "not used by " + analysisName(analysis) +
                                ", whose fulfillment cost is --fulfillment-pct of the price; "
                                "to hold it in dollars at every price give --hold-fulfillment "
                                "DOLLARS");
    }
    if (option.field == &DefaultValues::mailCostPerThousand) {
        refuse(option.name, std::string("not used by ") + analysisName(analysis) + "; give " +
                                costOption(analysis) + " for its cost");
    }
    if (option.field == &DefaultValues::averageOrder) {
        refuse(option.name,
               "not used by " + analysisName(analysis) + "; give --price for the selling price");
    }
    // Whatever is left is taken for the profit margin, so another option marked unused in the
    // table needs its own test above.
    refuse(option.name, "not used by " + analysisName(analysis) +
                            ": no figure of it depends on the profit margin; leave it out");
}

// The rates and costs an offer can have; a fulfillment percent above 100 stays, for a
// price below the fulfillment cost.
void requirePossible(const OverrideOption& option, const ListedValue& given) {
    if (option.kind == OverrideKind::Rate && (given.value < 0.0f || given.value > 100.0f)) {
        refuse(option.name, given.text + " is not a percent from 0 to 100");
    }
    if (given.value < 0.0f) {
        refuse(option.name, given.text + " is below 0");
    }
}

void requireAboveZero(const std::vector<ListedValue>& values, std::string_view option,
                      const char* what) {
    for (const ListedValue& value : values) {
        // The negated test refuses a NaN too, along with 0 and below.
        if (!(value.value > 0.0f)) {
            refuse(option, value.text + " is not above 0 (" + what + ")");
        }
    }
}

void requireNotBelowZero(const std::vector<ListedValue>& values, std::string_view option,
                         const char* what) {
    for (const ListedValue& value : values) {
        if (value.value < 0.0f) {
            refuse(option, value.text + " is below 0 (" + what + ")");
        }
    }
}

float piecesOf(const std::string& text) {
    const float pieces = parseSingleValue(text, "--pieces").value;
    // The first test stops 0, 0.5 and a NaN, the second a fraction such as 2500.5, whose floor is
    // 2500.
    if (!(pieces >= 1.0f) || std::floor(pieces) != pieces) {
        refuse("--pieces", text + " is not a whole number of pieces, 1 or more");
    }
    return pieces;
}

void readOverrides(const OfferOptionTexts& texts, OfferReading& reading) {
    const bool quick = reading.analysis == OfferAnalysis::QuickCheck;
    for (const OverrideOption& option : overrideOptions) {
        const std::string& text = texts.figures.at(option.name);
        if (text.empty()) {
            continue;
        }
        // Comes before the parsing, so an option the analysis does not use is refused as such even
        // when its text is no number.
        if (!option.used) {
            refuseUnused(option, reading.analysis);
        }
        const ListedValue given = parseSingleValue(text, option.name);
        requirePossible(option, given);
        const float value = given.value;
        // An ad's rates go to the reading and not among the overrides, so the two rates in the
        // defaults stay as loaded.
        if (!quick && option.field == &DefaultValues::unpaidPct) {
            reading.adUnpaidPct = value;
            reading.adUnpaidGiven = true;
        } else if (!quick && option.field == &DefaultValues::returnPct) {
            reading.adReturnPct = value;
            reading.adReturnGiven = true;
        } else {
            reading.overrides.push_back({option.field, value});
        }
    }
    // A Quick Check's rates may come partly from the defaults file, so loadOfferDefaults checks
    // their sum later. An ad's are both known here: --unpaid-pct 100 alone is refused, since the
    // other rate is 0.
    if (!quick) {
        requireSomeOrdersPaid(reading.adUnpaidPct, reading.adReturnPct);
    }
}

} // namespace

// loadOfferDefaults warns only of values that pass this test: an unpaid rate of 120 in the file
// matters to a Quick Check, not to an ad.
bool readBy(const OverrideOption& option, OfferAnalysis analysis) {
    const bool adsOwnRate =
        option.field == &DefaultValues::unpaidPct || option.field == &DefaultValues::returnPct;
    return option.used && (analysis == OfferAnalysis::QuickCheck || !adsOwnRate);
}

void requireSomeOrdersPaid(float unpaidPct, float returnPct) {
    if (!leavesOrdersPaid(unpaidPct, returnPct)) {
        refuse("--unpaid-pct and --return-pct", "unpaid and returned orders add up to 100 "
                                                "percent or more, which leaves no order paid");
    }
}

// Names the option both where it is registered and in the refusals, so the two agree.
const char* costOption(OfferAnalysis analysis) {
    return analysis == OfferAnalysis::QuickCheck ? "--cpm" : "--space-cost";
}

// CLI11 keeps references to the members of texts, which must therefore outlive the parse.
void addOfferOptions(CLI::App& command, OfferOptionTexts& texts, OfferAnalysis analysis) {
    command.add_option(costOption(analysis), texts.cost)->type_name("LIST")->required();
    command.add_option("--price", texts.price)->type_name("LIST")->required();
    CLI::Option* file = command.add_option("--defaults", texts.defaultsFile)->check(NotEmpty);
    command.add_flag("--builtin", texts.builtin)->excludes(file);
    for (const OverrideOption& option : overrideOptions) {
        // Indexing creates the entry, empty until the option is given. A map's elements stay put
        // as others are added, so the bound references hold.
        command.add_option(option.name, texts.figures[option.name]);
    }
    command.add_option("--hold-fulfillment", texts.heldFulfillment)->type_name("DOLLARS");
    if (analysis == OfferAnalysis::QuickCheck) {
        command.add_option("--pieces", texts.pieces)->type_name("N");
    }
}

OfferReading readOfferOptions(const OfferOptionTexts& texts, OfferAnalysis analysis) {
    OfferReading reading;
    reading.analysis = analysis;
    reading.costs = parseValueList(texts.cost, costOption(analysis));
    reading.prices = parseValueList(texts.price, "--price");
    requireNotBelowZero(reading.costs, costOption(analysis), "a cost cannot be below 0");
    requireAboveZero(reading.prices, "--price", "a price must be above 0");
    // With neither option the reading keeps its starting value, RspIni.
    if (texts.builtin) {
        reading.defaultsAsked = DefaultsSource::BuiltIn;
    } else if (!texts.defaultsFile.empty()) {
        reading.defaultsAsked = DefaultsSource::NamedFile;
        reading.defaultsFile = texts.defaultsFile;
    }
    readOverrides(texts, reading);
    if (!texts.pieces.empty()) {
        reading.pieces = piecesOf(texts.pieces);
    }
    if (!texts.heldFulfillment.empty()) {
        const float held = parseSingleValue(texts.heldFulfillment, "--hold-fulfillment").value;
        if (held < 0.0f) {
            refuse("--hold-fulfillment", texts.heldFulfillment + " is below 0 (a cost)");
        }
        reading.heldFulfillmentCost = held;
    }
    return reading;
}

// An empty list is refused too, so front() has an element. The reference points into values, which
// must outlive it.
const ListedValue& singleValue(const std::vector<ListedValue>& values, std::string_view option) {
    if (values.size() != 1) {
        refuse(option, "give one value, not a list");
    }
    return values.front();
}

} // namespace responda
