#pragma once

// The one reading of an offer from a command line, shared by the companion programs.
// A program adds the offer's options to its CLI11 command, parses, and reads them:
//
//   OfferOptionTexts texts;
//   addOfferOptions(command, texts, OfferAnalysis::QuickCheck);
//   ... parse ...
//   const OfferReading reading = readOfferOptions(texts, OfferAnalysis::QuickCheck);
//   const OfferDefaults defaults = loadOfferDefaults(reading);     // offer_defaults.hpp
//   const Offer offer = offerFor(reading, defaults, cpm, price);  // offer_build.hpp
//   assumptionLines(...)                                          // offer_assumptions.hpp
//
// Every refusal throws UsageError with one line that names the option.

#include "engine/offer.hpp"
#include "model/default_values.hpp"
#include "offer_cli/value_list.hpp"

#include <CLI/CLI.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace responda {

enum class OfferAnalysis { QuickCheck, SpaceAd };

// Where the eleven defaults came from (and, asked for, where to take them from: RspIni
// takes RSP.INI in the current folder when it holds values, else the built-in averages).
enum class DefaultsSource { RspIni, NamedFile, BuiltIn };

// One of the eleven defaults given on the command line, as typed in the questionnaire.
struct DefaultOverride {
    Figure DefaultValues::*field;
    float value;
};

// The texts the options hold after parsing.
struct OfferOptionTexts {
    std::string cost, price, defaultsFile, pieces, heldFulfillment;
    bool builtin = false;
    std::map<std::string, std::string> figures; // the eleven overrides, by option name
};

// "--cpm" for a Quick Check, "--space-cost" for a space ad.
const char* costOption(OfferAnalysis analysis);

// The cost option and --price (each a LIST, required), --defaults FILE, --builtin, the
// eleven overrides, --hold-fulfillment and, for a Quick Check, --pieces.
void addOfferOptions(CLI::App& command, OfferOptionTexts& texts, OfferAnalysis analysis);

struct OfferReading {
    OfferAnalysis analysis = OfferAnalysis::QuickCheck;
    std::vector<ListedValue> costs;  // at least one; none below 0
    std::vector<ListedValue> prices; // at least one; each above 0
    DefaultsSource defaultsAsked = DefaultsSource::RspIni;
    std::string defaultsFile; // with NamedFile
    std::vector<DefaultOverride> overrides;
    float pieces = QuickCheckPieces; // a Quick Check's mailing
    std::optional<float> heldFulfillmentCost;
    // A space ad's own rates, as its options 5 and 6 set them (0 unless given).
    float adUnpaidPct = 0.0f;
    float adReturnPct = 0.0f;
    bool adUnpaidGiven = false;
    bool adReturnGiven = false;
};

// Throws UsageError for a figure no offer can have or an override the analysis does not
// use.
OfferReading readOfferOptions(const OfferOptionTexts& texts, OfferAnalysis analysis);

// The one value of a list that must hold one (for a program taking DOLLARS).
const ListedValue& singleValue(const std::vector<ListedValue>& values, std::string_view option);

} // namespace responda
